#include "addin/GCodeGenerator.h"

#include "addin/BitmapHandler.h"
#include "addin/EntryPointAnswer.h"
#include "addin/GCodeGeneratorModule.h"
#include "utils/CommandManagerWrappers.h"
#include "utils/DocumentWrappers.h"
#include "utils/Exceptions.h"
#include "utils/SldAppWrapper.h"
#include "utils/StringConvertion.h"
#include "utils/ThrowIfFailed.h"

#include <atl/AtlThrow.h>
#include <atl/ComObject.h>
#include <win/MessageBox.h>

#include <cstdint>
#include <cstdlib>

GCodeGenerator::GCodeGenerator() {
    m_libid = SldWorks::LIBID_SldWorks;
    m_iid = SldWorks::DIID_DSldWorksEvents;
    m_wMajorVerNum = 14;
    m_wMinorVerNum = 0;
    m_dwEventCookie = ATL::notAdvisedCookie;

    ATL::CComObject<CBitmapHandler>* handler = nullptr;
    const HRESULT created = ATL::CComObject<CBitmapHandler>::CreateInstance(&handler);
    if (FAILED(created)) {
        AtlThrow(created);
    }
    bitmapHandler = handler;
}

GCodeGenerator::~GCodeGenerator() {
    // A host that releases the add-in without disconnecting must not keep calling a sink
    // that is gone.
    if (m_dwEventCookie != ATL::notAdvisedCookie && application) {
        DispEventUnadvise(application, &m_iid);
    }
    projects.clear();
    closedProjectSink.Release();
    commandManager.reset();
    application.Release();
    // Left by a disconnect that stopped early; nothing of the add-in shows them any more.
    bitmapHandler->Dispose();
}

HRESULT GCodeGenerator::ConnectToSW(IDispatch* host, LONG addinCookie, VARIANT_BOOL* isConnected) {
    if (isConnected != nullptr) {
        *isConnected = VARIANT_FALSE;
    }
    return answerHostOr(S_OK, [&] {
        connect(host, addinCookie);
        if (isConnected != nullptr) {
            *isConnected = VARIANT_TRUE;
        }
        return S_OK;
    });
}

HRESULT GCodeGenerator::DisconnectFromSW(VARIANT_BOOL* isDisconnected) {
    if (isDisconnected != nullptr) {
        *isDisconnected = VARIANT_FALSE;
    }
    // What a failing step leaves behind goes with the add-in object.
    return answerHostOr(S_OK, [&] {
        disconnect();
        return S_OK;
    });
}

void GCodeGenerator::connect(IDispatch* host, LONG addinCookie) {
    // What a failed connect made would keep the host and the add-in alive and make the next
    // connect fail on projects already open.
    try {
        connectSteps(host, addinCookie);
    } catch (...) {
        takeDown();
        throw;
    }
}

void GCodeGenerator::connectSteps(IDispatch* host, LONG addinCookie) {
    CComPtr<SldWorks::ISldWorks> found;
    const HRESULT hr = host == nullptr ? E_POINTER
                                       : host->QueryInterface(com::iidOf<SldWorks::ISldWorks>(),
                                                              reinterpret_cast<void**>(&found));
    application = hr == S_OK ? found : nullptr;
    if (!application) {
        throw Utils::Failed("Failed to get ISldWorks object.");
    }
    SldAppWrapper::set(application);
    cookie = addinCookie;

    commandManager.reset();
    commandManager = getCommandManager(application, cookie).get();

    VARIANT_BOOL registered = VARIANT_FALSE;
    const auto moduleHandle = reinterpret_cast<std::intptr_t>(_AtlModule.GetModuleInstance());
    application->SetAddinCallbackInfo(static_cast<LONG>(moduleHandle),
                                      static_cast<IGCodeGenerator*>(this), cookie, &registered);

    CComBSTR revisionText;
    application->RevisionNumber(&revisionText);
    revision = static_cast<int>(std::strtol(toUtf8(revisionText).c_str(), nullptr, 10));

    openProjectsForOpenDocuments();
    for (auto& entry : projects) {
        entry.second.loadAndShow();
    }
    createCommandManagerUi();
    connectSwEvents();
}

void GCodeGenerator::disconnect() {
    tellLostChanges();
    SldAppWrapper::reset();
    // A refused unadvise must not keep the projects, the command manager and the application:
    // they would hold the host, and every later connect would fail on them.
    try {
        disconnectSwEvents();
    } catch (const std::exception&) {
    }
    takeDown();
}

void GCodeGenerator::tellLostChanges() {
    for (const auto& entry : projects) {
        const SolidWorksImplementation::Document& model = entry.second.getModel();
        if (model.hasUnsavedChanges()) {
            MessageBoxW(model.ownerWindow(),
                        u"The add-in was disconnected: the toolpath changes not saved in this "
                        u"document are lost.",
                        u"Warning", MB_OK);
        }
    }
}

void GCodeGenerator::takeDown() {
    removeFlyout();
    // The flyout that showed the icons is gone.
    bitmapHandler->Dispose();
    projects.clear();
    closedProjectSink.Release();
    commandManager.reset();
    SldAppWrapper::reset();
    application.Release();
}

void GCodeGenerator::connectSwEvents() {
    const auto major = static_cast<WORD>(revision >= 14 ? revision : 0);
    m_libid = SldWorks::LIBID_SldWorks;
    m_wMajorVerNum = major;
    m_wMinorVerNum = 0;
    _tih.m_plibid = &SldWorks::LIBID_SldWorks;
    _tih.m_wMajor = major;
    _tih.m_wMinor = 0;
    throwIfFailed(DispEventAdvise(application, &m_iid),
                  "Unable to connect to SldWorks event sink.");
}

void GCodeGenerator::disconnectSwEvents() {
    // A connect that failed before advising has nothing to unadvise; disconnect goes on.
    if (m_dwEventCookie == ATL::notAdvisedCookie) {
        return;
    }
    const HRESULT hr = DispEventUnadvise(application, &m_iid);
    _tih.m_plibid = &GUID_NULL;
    throwIfFailed(hr, "Unable to disconnect form the SldWorks event sink.");
}

HRESULT GCodeGenerator::onDocumentLoadNotify2(BSTR, BSTR path) {
    // A document that does not become a project is simply not worked on; the host is told
    // nothing.
    return answerHostOr(S_OK, [&] {
        CComPtr<SldWorks::IModelDoc2> loaded = getOpenedDocumentByFullPath(application, path);
        const CComPtr<SldWorks::IModelDoc2> active = getActiveDocument(application).get();
        if (SysStringLen(path) == 0) {
            if (findProject(active) != nullptr) {
                return S_OK;
            }
            loaded = active;
        }
        if (loaded && loaded == active && isSupportedDocumentType(loaded)) {
            openProject(loaded);
            // The host may fire the document's storage event before this one, when there was
            // no project to read it; a project left empty would overwrite the stored toolpath
            // at the next save.
            findProject(loaded)->loadAndShow();
        }
        return S_OK;
    });
}
