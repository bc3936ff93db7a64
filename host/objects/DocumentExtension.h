#pragma once

#include "core/HostObject.h"
#include "objects/DocumentState.h"

#include <sldworks/Document.h>

namespace swhost {

// The extension of one document: its open page and persistent references of its objects.
class DocumentExtension final : public ComObject<SldWorks::IModelDocExtension> {
public:
    DocumentExtension(std::shared_ptr<Session> session, std::shared_ptr<DocumentState> document)
        : ComObject(std::move(session)), document_(std::move(document)) {}

    const char* kind() const override { return "DocumentExtension"; }

    // Null when no page is open.
    HRESULT GetActivePropertyManagerPage(BSTR* retval) override;
    // E_INVALIDARG for an object that is not one of this document's (or its components').
    HRESULT GetPersistReference3(IDispatch* Dispatch, VARIANT* retval) override;
    HRESULT GetPersistReferenceCount3(IDispatch* Dispatch, LONG* retval) override;
    // S_OK and null, with the error code, for malformed references, references of deleted
    // objects and any reference once the document is closed.
    HRESULT GetObjectByPersistReference3(VARIANT PersistId, LONG* ErrorCode,
                                         IDispatch** retval) override;

private:
    HRESULT referenceOf(IDispatch* object, std::vector<std::uint8_t>& bytes) const;

    std::shared_ptr<DocumentState> document_;
};

} // namespace swhost
