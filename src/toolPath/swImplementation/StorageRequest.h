// A document's add-in stream requested for as long as this lives, with the stream adapter over
// it; the adapter goes before the storage is given back. The storage devices share one request
// between their copies.
#pragma once

#include "swImplementation/ThirdPartyStorage.h"
#include "utils/StringConvertion.h"

#include <atl/ComBSTR.h>
#include <gsl/gsl>
#include <sldworks/SldWorks.h>

#include <memory>
#include <string>
#include <utility>

namespace SolidWorksImplementation {

// Adapter is Utils::IStreamWriter when `storing`, else Utils::IStreamReader. The request's
// failures leave the constructor.
template <class Adapter, bool storing> struct StorageRequest {
    StorageRequest(gsl::not_null<SldWorks::IModelDoc2*> document, const std::string& name)
        : document(document), name(toBSTR(name)) {
        CComPtr<IStream> storage = get3rdPartyStorage(document, this->name, storing);
        if (storage) {
            stream = std::make_unique<Adapter>(std::move(storage));
        }
    }
    ~StorageRequest() {
        if (stream) {
            stream.reset();
            release3rdPartyStorage(document, name);
        }
    }
    StorageRequest(const StorageRequest&) = delete;
    StorageRequest& operator=(const StorageRequest&) = delete;

    // Not counted: the caller's document outlives the stream.
    gsl::not_null<SldWorks::IModelDoc2*> document;
    CComBSTR name;
    // Empty when the document has no such storage.
    std::unique_ptr<Adapter> stream;
};

} // namespace SolidWorksImplementation
