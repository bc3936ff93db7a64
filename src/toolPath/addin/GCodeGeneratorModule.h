// The add-in's process-wide objects: its class-library DLL module, which serves the class
// table and the type library, and its application object. One of each exists from loading
// the add-in's library to unloading it.
#pragma once

#include "addin/GCodeGeneratorIds.h"

#include <atl/DllModule.h>
#include <mfc/WinApp.h>

class GCodeGeneratorModule : public ATL::CAtlDllModuleT<GCodeGeneratorModule> {
public:
    DECLARE_LIBID(LIBID_GCodeGeneratorLib)
};

class GCodeGeneratorApp : public CWinApp {
public:
    GCodeGeneratorApp() = default;

    BOOL InitInstance() override;
    int ExitInstance() override;

    DECLARE_MESSAGE_MAP()
};

extern GCodeGeneratorModule _AtlModule;
