/*
 * Requests a named stream from the document and releases it again. A request that gives no usable
 * stream is released here, so the caller owes a release only for a non-empty result.
 */
#include "swImplementation/ThirdPartyStorage.h"

#include "utils/QueryInterface.h"
#include "utils/ThrowIfFailed.h"

#include <stdexcept>

namespace SolidWorksImplementation {

CComPtr<IStream> get3rdPartyStorage(SldWorks::IModelDoc2* document, const CComBSTR& name,
                                    bool storing) {
    try {
        // The host takes the flag as a plain 1 or 0, not as VARIANT_TRUE.
        const VARIANT_BOOL isStoring = storing ? 1 : 0;
        CComPtr<IUnknown> storage;
        const HRESULT hr = document->IGet3rdPartyStorage(name, isStoring, &storage);
        throwIfFailed(hr, "Failed to get 3rdPartyStorage. In function get3rdPartyStorage().");
        // S_FALSE counts as success in COM, so it needs a test of its own.
        if (hr == S_FALSE) {
            release3rdPartyStorage(document, name);
            return CComPtr<IStream>();
        }
        return queryInterface<IStream>(storage).get();
    } catch (const std::exception&) {
        // Also reached when the request succeeded but the object is no IStream.
        release3rdPartyStorage(document, name);
        throw;
    }
}

void release3rdPartyStorage(SldWorks::IModelDoc2* document, const CComBSTR& name) {
    VARIANT_BOOL released = VARIANT_FALSE;
    document->IRelease3rdPartyStorage(name, &released);
}

} // namespace SolidWorksImplementation
