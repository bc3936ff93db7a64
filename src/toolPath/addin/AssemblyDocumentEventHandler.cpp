/*
 * Routes an assembly document's events to the answers inherited from DocumentEventHandler and
 * manages the sink's connection to that document. init must come first: it checks the type, stores
 * the project's objects, sets the type library version and only then subscribes, since events may
 * arrive from that moment. The destructor unsubscribes.
 */
#include "addin/AssemblyDocumentEventHandler.h"

#include "utils/DocumentWrappers.h"
#include "utils/Exceptions.h"
#include "utils/ThrowIfFailed.h"

#include <sldworks/Constants.h>

#include <boost/numeric/conversion/cast.hpp>

#include <cstdint>
#include <utility>

HRESULT AssemblyDocumentEventHandler::saveToStorageNotify() {
    return onSaveToStorageNotify();
}
HRESULT AssemblyDocumentEventHandler::loadFromStorageNotify() {
    return onLoadFromStorageNotify();
}
HRESULT AssemblyDocumentEventHandler::destroyNotify() {
    return S_OK;
}
HRESULT AssemblyDocumentEventHandler::destroyNotify2() {
    return S_OK;
}
HRESULT AssemblyDocumentEventHandler::regenPostNotify2() {
    return onRegenPostNotify2();
}
HRESULT AssemblyDocumentEventHandler::regenPostNotify() {
    return onRegenPostNotify2();
}
HRESULT AssemblyDocumentEventHandler::fileReloadNotify() {
    return onFileReloadNotify();
}

AssemblyDocumentEventHandler::~AssemblyDocumentEventHandler() {
    // An exception leaving a destructor would end the program, so a refused unadvise is dropped
    // here.
    try {
        unsubscribe();
    } catch (...) {
    }
}

void AssemblyDocumentEventHandler::init(int revision, CComPtr<SldWorks::IModelDoc2> eventSource,
                                        SolidWorksImplementation::Document* projectModel,
                                        ToolPathTreeTab* projectTreeTab,
                                        DocumentClosedCallback closed) {
    // Checked before anything is stored, so a document of another type leaves the handler as it
    // was.
    if (getDocumentType(eventSource) != SldWorks::swDocASSEMBLY) {
        throw Utils::IncorrectUsage("Can't subscribe to Assembly Document events.");
    }
    store(std::move(eventSource), projectModel, projectTreeTab, std::move(closed));
    // One add-in serves every document with one revision, so the shared version is the same.
    const auto major = static_cast<WORD>(boost::numeric_cast<std::int16_t>(revision));
    // The revision has passed a checked 16-bit cast: 32 goes through, while 40000 exceeds 32767
    // and throws before any subscription.
    m_wMajorVerNum = major;
    _tih.m_wMajor = major;
    subscribe();
}

void AssemblyDocumentEventHandler::subscribe() {
    throwIfFailed(DispEventAdvise(document), "Can't subscribe to Assembly or Part Document events");
}

void AssemblyDocumentEventHandler::unsubscribe() {
    // The result is kept until the type library id has been reset, so the reset happens even when
    // the document refuses.
    const HRESULT hr = DispEventUnadvise(document);
    _tih.m_plibid = &GUID_NULL;
    throwIfFailed(hr, "Can't unsubscribe to Assembly Document events");
}
