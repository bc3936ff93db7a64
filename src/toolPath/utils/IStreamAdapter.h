// Stream-device faces of a COM IStream: the storage devices read and write the document's
// stream through them. Nothing is buffered; every call goes to the stream.
#pragma once

#include <atl/ComPtr.h>
#include <com/Stream.h>

#include <gsl/gsl>

#include <cstdint>
#include <ios>
#include <string>

namespace Utils {

// The byte count a stream call takes; negative or above 0xFFFFFFFF throws Boost's
// negative_overflow / positive_overflow.
std::uint32_t checkedStreamSize(std::streamsize size);

// std::ios::beg, cur and end map to STREAM_SEEK_SET, CUR and END; any other value throws
// Utils::IncorrectUsage.
DWORD toStreamSeekOrigin(std::ios::seekdir direction);
std::string seekDirectionName(std::ios::seekdir direction);

class IStreamReader {
public:
    explicit IStreamReader(gsl::not_null<CComPtr<IStream>> stream);

    // Bytes read; 0 when the stream answers S_FALSE, whatever count it reported.
    std::streamsize read(char* buffer, std::streamsize n);
    // The new absolute position.
    std::streampos seek(std::streamoff offset, std::ios::seekdir direction);

private:
    gsl::not_null<CComPtr<IStream>> stream_;
};

class IStreamWriter {
public:
    explicit IStreamWriter(gsl::not_null<CComPtr<IStream>> stream);

    // Bytes written; 0 when the stream answers S_FALSE, whatever count it reported.
    std::streamsize write(const char* buffer, std::streamsize n);

private:
    gsl::not_null<CComPtr<IStream>> stream_;
};

} // namespace Utils
