#pragma once

#include "core/HostObject.h"
#include "events/EventSource.h"
#include "objects/Document.h"
#include "objects/MathUtility.h"
#include "ui/CommandManager.h"

#include <atl/ComPtr.h>
#include <com/ConnectionPoint.h>
#include <sldworks/Application.h>

#include <memory>
#include <string>
#include <vector>

namespace swhost {

// The host application: its open documents, the active one among them, the math utility and
// the command managers of the add-ins. Tests open, activate, save, rebuild, reload and close
// documents here, which fires the application's and the documents' events.
class Application final : public ComObject<SldWorks::ISldWorks, IConnectionPointContainer> {
public:
    // Which a newly opened document fires first: its LoadFromStorageNotify or the
    // application's DocumentLoadNotify2.
    enum class OpenEvents { StorageFirst, ApplicationFirst };

    explicit Application(std::shared_ptr<Session> session);
    ~Application() override;

    // A new application in a session of its own.
    static CComPtr<Application> create();

    const char* kind() const override { return "Application"; }
    using HostObject::session;

    // Opens the file (an open document of that file, under whatever path, is given back as it
    // is, firing nothing) and makes it the active document. Throws std::runtime_error for a
    // file that cannot be loaded.
    Document* open(const std::string& path, bool withView = true);
    // Opens a document built in memory; it has no file until it is saved.
    Document* open(std::shared_ptr<model::Document> model, bool withView = true);
    void activate(Document* document);
    // The document stays callable for those who hold it; its selection is dropped and its
    // feature-manager tabs go. Fires DestroyNotify and DestroyNotify2 first.
    void close(Document* document);
    // Fires SaveToStorageNotify, then writes the document to the path (its own path when
    // empty). Throws std::runtime_error, before anything happens, when the path is the file of
    // another open document, and when the file cannot be written. Once written, the document
    // is no longer modified, unless it was marked so during the save.
    void save(Document* document, const std::string& path = {});
    // Reads the document's file again into the same document, then fires FileReloadNotify.
    // Throws std::runtime_error for a document without a file or a file that cannot be loaded.
    void reload(Document* document);
    void setOpenEvents(OpenEvents order) { openEvents_ = order; }
    events::EventSource& events() { return *events_; }

    // The open document of the file at this path, found by its canonical path; null when none.
    Document* documentAt(const std::string& path) const;
    // In opening order.
    const std::vector<CComPtr<Document>>& documents() const { return documents_; }
    Document* activeDocument() const { return active_; }
    void setRevision(const std::string& revision) { revision_ = revision; }
    // One per add-in cookie, made on first use.
    ui::CommandManagers& commandManagers() { return commandManagers_; }

    HRESULT get_IActiveDoc2(SldWorks::IModelDoc2** retval) override;
    HRESULT GetOpenDocumentByName(BSTR DocumentName, IDispatch** retval) override;
    HRESULT IGetMathUtility(SldWorks::IMathUtility** retval) override;
    HRESULT GetCommandManager(LONG Cookie, SldWorks::ICommandManager** retval) override;
    HRESULT SetAddinCallbackInfo(LONG ModuleHandle, IDispatch* AddinCallbacks, LONG Cookie,
                                 VARIANT_BOOL* retval) override;
    HRESULT RevisionNumber(BSTR* retval) override;
    HRESULT GetDocuments(VARIANT* retval) override;
    // The page is made on the active document and shows, at each Show2, in the document
    // active then; E_UNEXPECTED when there is none.
    HRESULT CreatePropertyManagerPage(BSTR Title, LONG Options, IDispatch* Handler, LONG* Errors,
                                      IDispatch** retval) override;

    HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) override;
    HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** point) override;

private:
    void announceOpening(Document* document);

    std::vector<CComPtr<Document>> documents_;
    Document* active_ = nullptr;
    CComPtr<MathUtility> mathUtility_;
    ui::CommandManagers commandManagers_;
    std::string revision_ = "27.3.0";
    LONGLONG nextWindow_ = 0x10000;
    std::unique_ptr<events::EventSource> events_;
    OpenEvents openEvents_ = OpenEvents::StorageFirst;
    // Expires with the application, for the pages that ask it for the active document.
    std::shared_ptr<void> lifetime_ = std::make_shared<char>();
};

} // namespace swhost
