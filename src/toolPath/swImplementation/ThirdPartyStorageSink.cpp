/*
 * Passes written bytes to the stream adapter of a storage request that copies of the sink share.
 */
#include "swImplementation/ThirdPartyStorageSink.h"

namespace SolidWorksImplementation {

ThirdPartyStorageSink::ThirdPartyStorageSink(gsl::not_null<SldWorks::IModelDoc2*> document,
                                             const std::string& name)
    : impl(new Impl(document, name)) {}

std::streamsize ThirdPartyStorageSink::write(const char* data, std::streamsize count) {
    if (!impl->stream) {
        return 0;
    }
    return impl->stream->write(data, count);
}

} // namespace SolidWorksImplementation
