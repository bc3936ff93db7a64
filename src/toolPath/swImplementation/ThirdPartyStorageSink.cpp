#include "swImplementation/ThirdPartyStorageSink.h"

#include "swImplementation/ThirdPartyStorage.h"
#include "utils/StringConvertion.h"

namespace SolidWorksImplementation {

ThirdPartyStorageSink::Impl::Impl(gsl::not_null<SldWorks::IModelDoc2*> document,
                                  const std::string& name)
    : document(document), name(toBSTR(name)) {
    CComPtr<IStream> storage = get3rdPartyStorage(document, this->name, true);
    if (storage) {
        stream = std::make_unique<Utils::IStreamWriter>(std::move(storage));
    }
}

ThirdPartyStorageSink::Impl::~Impl() {
    if (stream) {
        // The stream goes before the storage is given back.
        stream.reset();
        release3rdPartyStorage(document, name);
    }
}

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
