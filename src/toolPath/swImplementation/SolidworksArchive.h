// The text archives the toolpath is stored with: Boost's text archives that also carry the
// document, whose factories turn stored reference texts back into handles.
#pragma once

#include "toolPathModel/IDocument.h"

#include <boost/archive/basic_archive.hpp>
#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/serialization/collection_size_type.hpp>

#include <ios>
#include <istream>
#include <ostream>
#include <string>

namespace Utils {

template <template <class> class ArchiveImpl>
struct SolidworksArchive : public ArchiveImpl<SolidworksArchive<ArchiveImpl>> {
    // Unless `flags` says no_header, this writes Boost's archive header.
    SolidworksArchive(std::ostream& stream, unsigned int flags)
        : ArchiveImpl<SolidworksArchive<ArchiveImpl>>(stream, flags) {
        if ((flags & boost::archive::no_header) == 0) {
            this->init();
        }
    }

    // Set for symmetry with the input archive; not used while writing.
    CadAbstractionLayer::IDocument* document = nullptr;
};

// Reading bounds every length and count by the bytes the stream has left: Boost sizes a string
// and reserves a collection before reading a single element, so a damaged stream would
// otherwise cost the memory it claims. Beyond the bound it fails with an archive exception.
template <>
struct SolidworksArchive<boost::archive::text_iarchive_impl>
    : public boost::archive::text_iarchive_impl<
          SolidworksArchive<boost::archive::text_iarchive_impl>> {
    using Base =
        boost::archive::text_iarchive_impl<SolidworksArchive<boost::archive::text_iarchive_impl>>;

    // Unless `flags` says no_header, this reads and checks Boost's archive header. The stream
    // must be seekable, for its size.
    SolidworksArchive(std::istream& stream, unsigned int flags);

    CadAbstractionLayer::IDocument* document = nullptr;

    using Base::load;
    void load(std::string& text);
    void load(boost::serialization::collection_size_type& count);
    // Boost indexes its class table with a pointer's class id unchecked.
    void load(boost::archive::class_id_type& id);

    // Fails unless nothing but white space is left in the stream.
    void requireOnlyWhiteSpaceLeft();

private:
    void requireBytesLeft(std::size_t size);

    std::streamoff end;
};

using SolidworksOArchive = SolidworksArchive<boost::archive::text_oarchive_impl>;
using SolidworksIArchive = SolidworksArchive<boost::archive::text_iarchive_impl>;

} // namespace Utils
