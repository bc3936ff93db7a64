// Boost's text archive implementations, instantiated once for the program's archive types.
#include "swImplementation/SolidworksArchive.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/impl/archive_serializer_map.ipp>
#include <boost/archive/impl/basic_text_iarchive.ipp>
#include <boost/archive/impl/basic_text_oarchive.ipp>
#include <boost/archive/impl/text_iarchive_impl.ipp>
#include <boost/archive/impl/text_oarchive_impl.ipp>
#include <boost/serialization/throw_exception.hpp>

#include <cctype>
#include <string>

namespace Utils {

namespace {

// -1 when the stream cannot tell its size, which leaves no bytes to read.
std::streamoff streamEnd(std::istream& stream) {
    // A stream already in a failed state also reports -1 here.
    const std::streampos start = stream.tellg();
    if (start < 0) {
        return -1;
    }
    stream.seekg(0, std::ios::end);
    const std::streamoff end = stream.tellg();
    // Reading must start where the caller left the stream, not at its end.
    stream.seekg(start);
    return end;
}

[[noreturn]] void throwMalformed() {
    boost::serialization::throw_exception(
        boost::archive::archive_exception(boost::archive::archive_exception::input_stream_error));
}

} // namespace

SolidworksIArchive::SolidworksArchive(std::istream& stream, unsigned int flags)
    : Base(stream, flags), end(streamEnd(stream)) {
    // The header's signature is itself read through the string load() below, so end has to be set
    // before init() runs.
    if ((flags & boost::archive::no_header) == 0) {
        init();
    }
}

void SolidworksIArchive::load(std::string& text) {
    std::size_t size = 0;
    // For the stored text "3 abc" size becomes 3, the space is dropped and three bytes are read.
    Base::load(size);
    // The one space between the length and the bytes.
    is.get();
    requireBytesLeft(size);
    text.resize(size);
    if (size > 0) {
        is.read(&text[0], static_cast<std::streamsize>(size));
    }
}

void SolidworksIArchive::load(boost::serialization::collection_size_type& count) {
    std::size_t value = 0;
    Base::load(value);
    // A count of 5 with 3 bytes left throws here, before the caller can reserve room for five
    // elements.
    requireBytesLeft(value);
    count = boost::serialization::collection_size_type(value);
}

void SolidworksIArchive::load(boost::archive::class_id_type& id) {
    Base::load(id);
    // The id -1 is Boost's mark for a null pointer and passes; -2 and below throw.
    if (id < boost::archive::class_id_type(-1)) {
        throwMalformed();
    }
}

void SolidworksIArchive::requireOnlyWhiteSpaceLeft() {
    for (int c = is.get(); c != std::char_traits<char>::eof(); c = is.get()) {
        if (!std::isspace(c)) {
            throwMalformed();
        }
    }
}

void SolidworksIArchive::requireBytesLeft(std::size_t size) {
    const std::streamoff position = is.tellg();
    // With end at 100 and the position at 90, a size of 10 passes and 11 throws. The first two
    // tests keep a negative difference from turning into a huge unsigned bound.
    if (position < 0 || end < position || size > static_cast<std::size_t>(end - position)) {
        throwMalformed();
    }
}

} // namespace Utils

// The member definitions come from the .ipp files included above, so other sources link against
// these instantiations.
template class boost::archive::detail::archive_serializer_map<Utils::SolidworksOArchive>;
template class boost::archive::basic_text_oarchive<Utils::SolidworksOArchive>;
template class boost::archive::text_oarchive_impl<Utils::SolidworksOArchive>;
template class boost::archive::detail::archive_serializer_map<Utils::SolidworksIArchive>;
template class boost::archive::basic_text_iarchive<Utils::SolidworksIArchive>;
template class boost::archive::text_iarchive_impl<Utils::SolidworksIArchive>;
