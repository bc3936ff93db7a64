#include "utils/IStreamAdapter.h"

#include "utils/Exceptions.h"
#include "utils/ThrowIfFailed.h"

#include <boost/numeric/conversion/cast.hpp>

#include <utility>

namespace Utils {

namespace {

[[noreturn]] void throwUnknownDirection(std::ios::seekdir direction) {
    throw IncorrectUsage("Direction should be one of the standard seek directions: "
                         "std::ios::beg, std::ios::end or std::ios::cur. Instead got " +
                         std::to_string(static_cast<int>(direction)));
}

} // namespace

std::uint32_t checkedStreamSize(std::streamsize size) {
    return boost::numeric_cast<std::uint32_t>(size);
}

DWORD toStreamSeekOrigin(std::ios::seekdir direction) {
    if (direction == std::ios::beg) {
        return STREAM_SEEK_SET;
    }
    if (direction == std::ios::cur) {
        return STREAM_SEEK_CUR;
    }
    if (direction == std::ios::end) {
        return STREAM_SEEK_END;
    }
    throwUnknownDirection(direction);
}

std::string seekDirectionName(std::ios::seekdir direction) {
    if (direction == std::ios::beg) {
        return "begin";
    }
    if (direction == std::ios::cur) {
        return "current position";
    }
    if (direction == std::ios::end) {
        return "end";
    }
    throwUnknownDirection(direction);
}

IStreamReader::IStreamReader(gsl::not_null<CComPtr<IStream>> stream) : stream_(std::move(stream)) {}

std::streamsize IStreamReader::read(char* buffer, std::streamsize n) {
    const ULONG size = checkedStreamSize(n);
    ULONG done = 0;
    const HRESULT hr = stream_.get()->Read(buffer, size, &done);
    if (hr == S_FALSE) {
        return 0;
    }
    throwIfFailed(hr, "Failed to read data from IStream.");
    return done;
}

std::streampos IStreamReader::seek(std::streamoff offset, std::ios::seekdir direction) {
    const DWORD origin = toStreamSeekOrigin(direction);
    LARGE_INTEGER move;
    move.QuadPart = offset;
    ULARGE_INTEGER position;
    position.QuadPart = 0;
    const HRESULT hr = stream_.get()->Seek(move, origin, &position);
    throwIfFailed(hr, "Failed to seek from " + seekDirectionName(direction) + " with offset " +
                          std::to_string(offset));
    return static_cast<std::streamoff>(position.QuadPart);
}

IStreamWriter::IStreamWriter(gsl::not_null<CComPtr<IStream>> stream) : stream_(std::move(stream)) {}

std::streamsize IStreamWriter::write(const char* buffer, std::streamsize n) {
    const ULONG size = checkedStreamSize(n);
    ULONG done = 0;
    const HRESULT hr = stream_.get()->Write(buffer, size, &done);
    if (hr == S_FALSE) {
        return 0;
    }
    throwIfFailed(hr, "Failed to write data to IStream.");
    return done;
}

} // namespace Utils
