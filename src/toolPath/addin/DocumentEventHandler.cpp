/*
 * Answers the events of an open document by acting on its project's model and tree tab, and builds
 * the sink that fits the document's type. createDocumentEventHandler picks the class, and
 * createHandler makes, holds and initialises it. store supplies the pointers that the event
 * methods use without a null check, so it has to run before the sink is advised. Failures in the
 * event methods become an HRESULT for the host.
 */
#include "addin/DocumentEventHandler.h"

#include "addin/AssemblyDocumentEventHandler.h"
#include "addin/EntryPointAnswer.h"
#include "addin/PartDocumentEventHandler.h"
#include "addin/StoredToolPathLoad.h"
#include "utils/DocumentWrappers.h"
#include "utils/Exceptions.h"
#include "utils/Failed.h"
#include "utils/StringConvertion.h"

#include <atl/AtlThrow.h>
#include <atl/ComObject.h>
#include <sldworks/Constants.h>
#include <win/MessageBox.h>

#include <exception>
#include <string>
#include <utility>

namespace {

// CreateInstance gives an object with no references yet; the CComPtr takes the first one, and
// `made` stays valid only while a reference is held. The concrete pointer is needed because init
// is not part of IDocumentEventHandler.
template <class Handler>
CComPtr<IDocumentEventHandler> createHandler(int revision, CComPtr<SldWorks::IModelDoc2> document,
                                             SolidWorksImplementation::Document* model,
                                             ToolPathTreeTab* treeTab,
                                             DocumentClosedCallback closeCallback) {
    ATL::CComObject<Handler>* made = nullptr;
    const HRESULT hr = ATL::CComObject<Handler>::CreateInstance(&made);
    if (FAILED(hr)) {
        AtlThrow(hr);
    }
    // Held before init, so that a failing init takes the handler down again.
    CComPtr<IDocumentEventHandler> handler(made);
    made->init(revision, std::move(document), model, treeTab, std::move(closeCallback));
    return handler;
}

} // namespace

void DocumentEventHandler::store(CComPtr<SldWorks::IModelDoc2> eventSource,
                                 SolidWorksImplementation::Document* projectModel,
                                 ToolPathTreeTab* projectTreeTab, DocumentClosedCallback closed) {
    document = std::move(eventSource);
    model = projectModel;
    treeTab = projectTreeTab;
    closeCallback = std::move(closed);
}

// The host learns nothing of a failure but a save that did not happen; the user is told what
// failed, and the document stays modified so that the toolpath is not taken for saved.
HRESULT DocumentEventHandler::onSaveToStorageNotify() {
    // Declared outside the try block, so the text outlives the exception and the dialog opens
    // after the catch has finished.
    std::string failure;
    try {
        model->saveToolPath();
        return S_OK;
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "an unexpected failure";
    }
    // Telling the user can itself throw, for example while the message is built; the host still
    // gets S_FALSE then.
    return answerHostOr(S_FALSE, [&] {
        // Marked before the dialog, which holds the call until the user closes it.
        model->markModified();
        MessageBoxW(
            model->ownerWindow(),
            toWString("The toolpath could not be saved into the document: " + failure).c_str(),
            u"Error", MB_OK);
        return S_FALSE;
    });
}

HRESULT DocumentEventHandler::onLoadFromStorageNotify() {
    return answerHostOr(S_OK, [&] {
        loadAndShowStoredToolPath(*model, *treeTab);
        return S_OK;
    });
}

HRESULT DocumentEventHandler::onRegenPostNotify2() {
    return answerHostOr(S_OK, [&] {
        model->notifyToolPathUpdated();
        return S_OK;
    });
}

HRESULT DocumentEventHandler::onFileReloadNotify() {
    // The answer is not looked at, so a failed load does not stop the rebuild. Loading comes first
    // so that the steps below work on the reloaded data.
    onLoadFromStorageNotify();
    return answerHostOr(S_OK, [&] {
        if (!forceRebuild(document)) {
            throw Utils::Failed("Failed to force rebuild document");
        }
        treeTab->showToolPath();
        model->notifyToolPathUpdated();
        return S_OK;
    });
}

HRESULT DocumentEventHandler::onDestroyNotify() {
    return answerHostOr(S_OK, [&] {
        // Calling an empty std::function would throw.
        if (closeCallback) {
            closeCallback(document);
        }
        return S_OK;
    });
}

CComPtr<IDocumentEventHandler> createDocumentEventHandler(int revision,
                                                          CComPtr<SldWorks::IModelDoc2> document,
                                                          SolidWorksImplementation::Document* model,
                                                          ToolPathTreeTab* treeTab,
                                                          DocumentClosedCallback closeCallback) {
    // The type is read before the document is moved into the chosen handler, since the move may
    // leave this pointer empty.
    switch (getDocumentType(document)) {
    case SldWorks::swDocPART:
        return createHandler<PartDocumentEventHandler>(revision, std::move(document), model,
                                                       treeTab, std::move(closeCallback));
    case SldWorks::swDocASSEMBLY:
        return createHandler<AssemblyDocumentEventHandler>(revision, std::move(document), model,
                                                           treeTab, std::move(closeCallback));
    default:
        throw Utils::NotImplemented(
            "Unsupported document type, assemblies and parts are supported.");
    }
}
