/*
 * Ties one part document's events to its project's model and tree. init rejects any document that
 * is not a part, stores its arguments, sets the type library version and only then subscribes, so
 * events start once that state is in place. Save, load, rebuild and reload notifications are
 * handed on, and their result goes back to the host.
 */
#include "addin/PartDocumentEventHandler.h"

#include "utils/DocumentWrappers.h"
#include "utils/Exceptions.h"
#include "utils/ThrowIfFailed.h"

#include <sldworks/Constants.h>

#include <boost/numeric/conversion/cast.hpp>

#include <cstdint>
#include <utility>

HRESULT PartDocumentEventHandler::saveToStorageNotify() {
    return onSaveToStorageNotify();
}
HRESULT PartDocumentEventHandler::loadFromStorageNotify() {
    return onLoadFromStorageNotify();
}
HRESULT PartDocumentEventHandler::destroyNotify() {
    return S_OK;
}
HRESULT PartDocumentEventHandler::destroyNotify2() {
    return S_OK;
}
HRESULT PartDocumentEventHandler::regenPostNotify2() {
    return onRegenPostNotify2();
}
HRESULT PartDocumentEventHandler::fileReloadNotify() {
    return onFileReloadNotify();
}

// unsubscribe throws when the unadvise fails, which may happen if the owner has already ended the
// subscription. An exception leaving a destructor would end the process, so it is swallowed here.
PartDocumentEventHandler::~PartDocumentEventHandler() {
    try {
        unsubscribe();
    } catch (...) {
    }
}

void PartDocumentEventHandler::init(int revision, CComPtr<SldWorks::IModelDoc2> eventSource,
                                    SolidWorksImplementation::Document* projectModel,
                                    ToolPathTreeTab* projectTreeTab,
                                    DocumentClosedCallback closed) {
    if (getDocumentType(eventSource) != SldWorks::swDocPART) {
        throw Utils::IncorrectUsage("Can't subscribe to Part Document events.");
    }
    // The source is moved away here, so the type check has to come first and nothing below may use
    // eventSource.
    store(std::move(eventSource), projectModel, projectTreeTab, std::move(closed));
    // One add-in serves every document with one revision, so the shared version is the same.
    const auto major = static_cast<WORD>(boost::numeric_cast<std::int16_t>(revision));
    // numeric_cast throws for a revision that does not fit 16 signed bits: 32 passes, 40000 throws
    // before any subscription is made.
    m_wMajorVerNum = major;
    _tih.m_wMajor = major;
    subscribe();
}

void PartDocumentEventHandler::subscribe() {
    throwIfFailed(DispEventAdvise(document), "Can't subscribe to Part Document events");
}

void PartDocumentEventHandler::unsubscribe() {
    const HRESULT hr = DispEventUnadvise(document);
    // Reset before the result is checked, so that it also happens when the unadvise fails and the
    // next line throws.
    _tih.m_plibid = &GUID_NULL;
    throwIfFailed(hr, "Can't unsubscribe to Part Document events");
}
