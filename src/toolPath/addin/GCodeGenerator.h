// GCodeGenerator: the add-in object the host creates from the module and keeps while the
// add-in is loaded. The host connects and disconnects it through ISwAddin and calls its
// export commands by name through IGCodeGenerator; it follows document loads through a sink
// on the application's events.
//
//   CComPtr<SWPublished::ISwAddin> addin;   // from CoCreateInstance(CLSID_GCodeGenerator)
//   VARIANT_BOOL connected = VARIANT_FALSE;
//   addin->ConnectToSW(application, cookie, &connected);
//   ...
//   addin->DisconnectFromSW(&connected);
#pragma once

#include "addin/GCodeGeneratorIds.h"
#include "addin/IBitmapHandler.h"
#include "addin/IGCodeGenerator.h"
#include "addin/Project.h"

#include <atl/ComBSTR.h>
#include <atl/ComCoClass.h>
#include <atl/ComMap.h>
#include <atl/ComObjectRoot.h>
#include <atl/ComPtr.h>
#include <atl/DispEventImpl.h>
#include <atl/DispatchImpl.h>
#include <sldworks/SldWorks.h>
#include <win/Handles.h>

#include <gsl/gsl>

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ToolPathModel {
class ToolPath;
} // namespace ToolPathModel

class GCodeGenerator
    : public ATL::CComObjectRootEx<ATL::CComSingleThreadModel>,
      public ATL::CComCoClass<GCodeGenerator, &CLSID_GCodeGenerator>,
      public ATL::IDispatchImpl<IGCodeGenerator, &com::InterfaceTraits<IGCodeGenerator>::iid,
                                &LIBID_GCodeGeneratorLib, 1, 0>,
      public SWPublished::ISwAddin,
      public ATL::IDispEventImpl<0, GCodeGenerator, &SldWorks::DIID_DSldWorksEvents,
                                 &SldWorks::LIBID_SldWorks, 14, 0> {
public:
    DECLARE_REGISTRY_RESOURCEID(101)

    BEGIN_COM_MAP(GCodeGenerator)
    COM_INTERFACE_ENTRY(IGCodeGenerator)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(SWPublished::ISwAddin)
    END_COM_MAP()

    BEGIN_SINK_MAP(GCodeGenerator)
    SINK_ENTRY_EX(0, SldWorks::DIID_DSldWorksEvents,
                  SldWorks::DISPID_DSldWorksEvents_DocumentLoadNotify2, onDocumentLoadNotify2)
    END_SINK_MAP()

    // Creates the bitmap handler that writes the flyout icons; a module object must exist.
    GCodeGenerator();
    virtual ~GCodeGenerator();

    static void ObjectMain(bool) {}

    // Both always answer S_OK; the host learns of a failed connect only through the flag.
    HRESULT ConnectToSW(IDispatch* application, LONG cookie, VARIANT_BOOL* isConnected) override;
    // The flag is always VARIANT_FALSE.
    HRESULT DisconnectFromSW(VARIANT_BOOL* isDisconnected) override;

    HRESULT toolPathExportEnableCallback(LONG* status) override;
    HRESULT toolPathExportCallback() override;
    HRESULT exportToolPathToNC() override;
    HRESULT exportToolPathSegmentsToNC() override;

    // A loaded document that is the active part or assembly gets a project, which reads the
    // document's stored toolpath.
    virtual HRESULT onDocumentLoadNotify2(BSTR title, BSTR path);

    // Writes the toolpath into the folder and answers the names of the segments it left out
    // for having no path.
    using Writer =
        std::function<std::vector<std::string>(const ToolPathModel::ToolPath&, const std::string&)>;

    // The project map; a document has at most one project.
    void openProject(CComPtr<SldWorks::IModelDoc2> document);
    Project* findProject(SldWorks::IModelDoc2* document);
    void openProjectsForOpenDocuments();
    std::vector<CComPtr<SldWorks::IModelDoc2>> getOpenDocuments();
    void onDocumentClosed(SldWorks::IModelDoc2* document);

private:
    void connect(IDispatch* application, LONG cookie);
    void connectSteps(IDispatch* application, LONG cookie);
    // Every step runs, whichever failed before it.
    void disconnect();
    // One box for each document whose toolpath changes were not saved, owned by its window.
    void tellLostChanges();
    // Undoes what a connect made, last first: the flyout and its icon files, the projects, the
    // command manager and the application pointer. The command tabs stay, as at disconnect.
    void takeDown();
    void connectSwEvents();
    void disconnectSwEvents();

    void createCommandManagerUi();
    CComBSTR getBitmapFile(ULONG resourceId);
    void addFlyoutCommandItems(SldWorks::IFlyoutGroup* flyoutGroup);
    void removeCommandTabs(int documentType);
    void createCommandTab(int documentType, int flyoutCommandId);
    void removeFlyout();

    void makeProjectEntry(CComPtr<SldWorks::IModelDoc2> document, int projectRevision);

    Project* getActiveProject();
    HRESULT exportWith(Writer writer);
    static std::string pickFolder(HWND owner);
    static std::vector<std::string> writeToolPathToFolder(const ToolPathModel::ToolPath& toolPath,
                                                          const std::string& folder);
    static std::vector<std::string> writeSegmentsToFolder(const ToolPathModel::ToolPath& toolPath,
                                                          const std::string& folder);

    CComPtr<SldWorks::ISldWorks> application;
    CComPtr<IBitmapHandler> bitmapHandler;
    std::optional<CComPtr<SldWorks::ICommandManager>> commandManager;
    bool flyoutCreated = false;
    int flyoutId = 0;
    int cookie = 0;
    int revision = 0;
    std::unordered_map<gsl::not_null<SldWorks::IModelDoc2*>, Project> projects;
    // The sink of the project closed last, unsubscribed and without its document: the host's
    // call that closed the document was still running on it when the project went.
    CComPtr<IDocumentEventHandler> closedProjectSink;
};
