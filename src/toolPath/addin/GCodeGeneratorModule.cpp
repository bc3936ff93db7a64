#include "addin/GCodeGeneratorModule.h"

GCodeGeneratorModule _AtlModule;

BEGIN_MESSAGE_MAP(GCodeGeneratorApp, CWinApp)
END_MESSAGE_MAP()

BOOL GCodeGeneratorApp::InitInstance() {
    return CWinApp::InitInstance();
}

int GCodeGeneratorApp::ExitInstance() {
    return CWinApp::ExitInstance();
}

namespace {

GCodeGeneratorApp theApp;

// Stands in for the loader's attach at load and detach before unload, which initialise and
// end the application object; defined after it, so it ends first.
class LoaderAttachment {
public:
    LoaderAttachment() { AfxDllAttach(); }
    ~LoaderAttachment() { AfxDllDetach(); }
    LoaderAttachment(const LoaderAttachment&) = delete;
    LoaderAttachment& operator=(const LoaderAttachment&) = delete;
};

const LoaderAttachment attachment;

} // namespace
