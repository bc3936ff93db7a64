#include "swImplementation/ThirdPartyStorageSource.h"

#include "swImplementation/ThirdPartyStorage.h"
#include "utils/StringConvertion.h"

namespace SolidWorksImplementation {

ThirdPartyStorageSource::Impl::Impl(gsl::not_null<SldWorks::IModelDoc2*> document,
                                    const std::string& name)
    : document(document), name(toBSTR(name)) {
    CComPtr<IStream> storage = get3rdPartyStorage(document, this->name, false);
    if (storage) {
        stream = std::make_unique<Utils::IStreamReader>(std::move(storage));
    }
}

ThirdPartyStorageSource::Impl::~Impl() {
    if (stream) {
        // The stream goes before the storage is given back.
        stream.reset();
        release3rdPartyStorage(document, name);
    }
}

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
    if (!impl->stream) {
        return 0;
    }
    return impl->stream->seek(offset, direction);
}

} // namespace SolidWorksImplementation
