// A host document seen through a recorder: every call goes to the host's document, and every
// lookup by persistent reference is noted with its reference text, so that a test can see what
// the model resolved and in which order.
#pragma once

#include "swImplementation/PersistentReference.h"

#include "TestComObject.h"

#include <atl/ComPtr.h>
#include <atl/ComSafeArray.h>
#include <com/Variant.h>
#include <sldworks/SldWorks.h>

#include <string>
#include <vector>

namespace ModelTestSupport {

// Forwards to the host's extension and writes each lookup into a log that belongs to the
// RecordingDocument which created it. Results and output values pass through unchanged, so the
// model behaves as it would on the host itself.
class RecordingExtension : public TestSupport::TestComObject<SldWorks::IModelDocExtension> {
public:
    RecordingExtension(SldWorks::IModelDocExtension* host, std::vector<std::string>& lookups)
        : host(host), lookups(lookups) {}

    HRESULT GetActivePropertyManagerPage(BSTR* retval) override {
        return host->GetActivePropertyManagerPage(retval);
    }
    HRESULT GetPersistReference3(IDispatch* Dispatch, VARIANT* retval) override {
        return host->GetPersistReference3(Dispatch, retval);
    }
    HRESULT GetPersistReferenceCount3(IDispatch* Dispatch, LONG* retval) override {
        return host->GetPersistReferenceCount3(Dispatch, retval);
    }
    HRESULT GetObjectByPersistReference3(VARIANT PersistId, LONG* ErrorCode,
                                         IDispatch** retval) override {
        // Noted before the host is asked, so a lookup that finds nothing is in the log as well.
        lookups.push_back(textOf(PersistId));
        return host->GetObjectByPersistReference3(PersistId, ErrorCode, retval);
    }

private:
    // Gives the text form of a reference, which ModelFixture compares with the texts it stored to
    // turn a lookup back into a name. The variant has to hold a SAFEARRAY of bytes, since parray
    // is read directly.
    static std::string textOf(const VARIANT& reference) {
        const CComSafeArray<BYTE> array(reference.parray);
        std::vector<std::uint8_t> bytes;
        for (ULONG i = 0; i < array.GetCount(); ++i) {
            bytes.push_back(array.GetAt(static_cast<LONG>(i)));
        }
        return SolidWorksImplementation::bytesToReferenceString(bytes);
    }

    CComPtr<SldWorks::IModelDocExtension> host;
    // Refers to the document's log without owning it, so the extension must not be used for
    // lookups after its document is gone.
    std::vector<std::string>& lookups;
};

// Keeps the log itself, because get_Extension makes a new recorder at every call: lookups through
// different extension objects still land in one list, in the order they were made.
class RecordingDocument : public TestSupport::TestComObject<SldWorks::IModelDoc2> {
public:
    explicit RecordingDocument(SldWorks::IModelDoc2* host) : host(host) {}

    // The reference texts looked up so far, oldest first.
    const std::vector<std::string>& lookups() const { return lookupLog; }
    // Empties the list in place; extensions handed out earlier hold a reference to it and go on
    // recording there.
    void clearLookups() { lookupLog.clear(); }

    HRESULT GetType(LONG* retval) override { return host->GetType(retval); }
    // Wraps the host's extension so that lookups cannot bypass the log. The AddRef is the caller's
    // reference, which it releases as with any COM output pointer.
    HRESULT get_Extension(SldWorks::IModelDocExtension** retval) override {
        CComPtr<SldWorks::IModelDocExtension> extension;
        const HRESULT hr = host->get_Extension(&extension);
        *retval = nullptr;
        // Without a host extension there is nothing to wrap: the caller gets null together with
        // the host's own result code.
        if (extension) {
            *retval = new RecordingExtension(extension, lookupLog);
            (*retval)->AddRef();
        }
        return hr;
    }
    // The view and the managers returned from here on are the host's own objects, not recorders,
    // so calls made on them are not noted.
    HRESULT IGetFirstModelView(SldWorks::IModelView** retval) override {
        return host->IGetFirstModelView(retval);
    }
    HRESULT get_ActiveView(IDispatch** retval) override { return host->get_ActiveView(retval); }
    HRESULT ForceRebuild3(VARIANT_BOOL TopOnly, VARIANT_BOOL* retval) override {
        return host->ForceRebuild3(TopOnly, retval);
    }
    HRESULT get_SelectionManager(IDispatch** retval) override {
        return host->get_SelectionManager(retval);
    }
    HRESULT ClearSelection2(VARIANT_BOOL All) override { return host->ClearSelection2(All); }
    HRESULT DeSelectByID(BSTR SelectionString, BSTR ObjectType, double X, double Y, double Z,
                         VARIANT_BOOL* retval) override {
        return host->DeSelectByID(SelectionString, ObjectType, X, Y, Z, retval);
    }
    HRESULT IGet3rdPartyStorage(BSTR StreamName, VARIANT_BOOL IsStoring,
                                IUnknown** retval) override {
        return host->IGet3rdPartyStorage(StreamName, IsStoring, retval);
    }
    HRESULT IRelease3rdPartyStorage(BSTR StreamName, VARIANT_BOOL* retval) override {
        return host->IRelease3rdPartyStorage(StreamName, retval);
    }
    HRESULT get_ModelViewManager(SldWorks::IModelViewManager** retval) override {
        return host->get_ModelViewManager(retval);
    }
    HRESULT put_FeatureManagerSplitterPosition(double Position) override {
        return host->put_FeatureManagerSplitterPosition(Position);
    }
    HRESULT SetSaveFlag() override { return host->SetSaveFlag(); }
    HRESULT GetSaveFlag(VARIANT_BOOL* retval) override { return host->GetSaveFlag(retval); }

private:
    // Holds a COM reference, so the host document is not released while the recorder exists.
    CComPtr<SldWorks::IModelDoc2> host;
    std::vector<std::string> lookupLog;
};

} // namespace ModelTestSupport
