/*
 * Translates between a document's host objects and the byte references that name them across
 * calls. referenceOf encodes the component path and id of an object, and
 * GetObjectByPersistReference3 resolves such bytes back into a host object with the same kind of
 * context. It shares the DocumentState with its document, and so sees when that is closed.
 */
#include "objects/DocumentExtension.h"

#include "objects/ModelBound.h"
#include "objects/ObjectFactory.h"
#include "objects/VariantArrays.h"

#include <com/Bstr.h>
#include <sldworks/Constants.h>

namespace swhost {

HRESULT DocumentExtension::referenceOf(IDispatch* object, std::vector<std::uint8_t>& bytes) const {
    const IModelBound* bound = modelBoundOf(object);
    // The context names the document the object was reached through, so an object inside a
    // component passes when its path starts in this document. An expired document locks to null,
    // which never equals document_, and is refused as well.
    if (bound == nullptr || bound->boundContext().document.lock() != document_) {
        return E_INVALIDARG;
    }
    bytes = model::encodeReference(bound->boundContext().components, bound->boundObject()->id);
    return S_OK;
}

HRESULT DocumentExtension::GetActivePropertyManagerPage(BSTR* retval) {
    return answer(
        "IModelDocExtension::GetActivePropertyManagerPage",
        [&] {
            // An empty title is answered as null, so a page whose title is empty looks the same as
            // no page.
            const com::WString title = document_->activePageTitle();
            *retval = title.empty()
                          ? nullptr
                          : SysAllocStringLen(title.data(), static_cast<UINT>(title.size()));
            return S_OK;
        },
        retval);
}

HRESULT DocumentExtension::GetPersistReference3(IDispatch* Dispatch, VARIANT* retval) {
    return answer(
        "IModelDocExtension::GetPersistReference3",
        [&] {
            std::vector<std::uint8_t> bytes;
            const HRESULT hr = referenceOf(Dispatch, bytes);
            return FAILED(hr) ? hr : putBytes(bytes, retval);
        },
        retval);
}

HRESULT DocumentExtension::GetPersistReferenceCount3(IDispatch* Dispatch, LONG* retval) {
    return answer(
        "IModelDocExtension::GetPersistReferenceCount3",
        [&] {
            std::vector<std::uint8_t> bytes;
            // Builds the same bytes as GetPersistReference3 to measure them; when it fails, bytes
            // is still empty and the count is 0.
            const HRESULT hr = referenceOf(Dispatch, bytes);
            *retval = static_cast<LONG>(bytes.size());
            return hr;
        },
        retval);
}

HRESULT DocumentExtension::GetObjectByPersistReference3(VARIANT PersistId, LONG* ErrorCode,
                                                        IDispatch** retval) {
    return answer(
        "IModelDocExtension::GetObjectByPersistReference3",
        [&] {
            *ErrorCode = SldWorks::swPersistReferencedObject_Invalid;
            std::vector<std::uint8_t> bytes;
            // A variant that cannot be read as bytes fails the call, whereas bytes that resolve to
            // nothing are a normal answer with the error code set above.
            if (FAILED(readBytes(PersistId, bytes))) {
                return E_INVALIDARG;
            }
            // Tested explicitly because the model outlives closing for as long as the state is
            // held, and its references could still resolve.
            if (document_->closed) {
                return S_OK;
            }
            const auto resolved = model::resolveReference(*document_->model, bytes);
            if (!resolved) {
                return S_OK;
            }
            *retval =
                hostObjectFor({sharedSession(), document_, resolved->context}, resolved->object);
            *ErrorCode = SldWorks::swPersistReferencedObject_Ok;
            return S_OK;
        },
        ErrorCode, retval);
}

} // namespace swhost
