/*
 * Forwards reads and seeks to the stream adapter of one shared storage request. Copies therefore
 * move the same position: reading through one advances the others.
 */
#include "swImplementation/ThirdPartyStorageSource.h"

namespace SolidWorksImplementation {

ThirdPartyStorageSource::ThirdPartyStorageSource(gsl::not_null<SldWorks::IModelDoc2*> document,
                                                 const std::string& name)
    : impl(std::make_shared<Impl>(document, name)) {}

std::streamsize ThirdPartyStorageSource::read(char* buffer, std::streamsize count) {
    if (!impl->stream) {
        return 0;
    }
    return impl->stream->read(buffer, count);
}

std::streampos ThirdPartyStorageSource::seek(std::streamoff offset,
                                             std::ios_base::seekdir direction) {
    // Position 0 matches the empty input that read() reports.
    if (!impl->stream) {
        return 0;
    }
    return impl->stream->seek(offset, direction);
}

} // namespace SolidWorksImplementation
