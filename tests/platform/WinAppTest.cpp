/*
 * Drives the class library's DLL entry helpers around a small application object that notes its
 * hook calls. Constructing the application makes it the current one, attach and detach then run
 * its hooks, and destroying it leaves none. The second test follows the unload answer as a lock is
 * taken and released.
 */
#include <mfc/ModuleState.h>
#include <mfc/WinApp.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Application : public CWinApp {
public:
    BOOL InitInstance() override {
        calls.push_back("init");
        return CWinApp::InitInstance();
    }
    int ExitInstance() override {
        calls.push_back("exit");
        return CWinApp::ExitInstance();
    }
    DECLARE_MESSAGE_MAP()

    std::vector<std::string> calls;
};

BEGIN_MESSAGE_MAP(Application, CWinApp)
END_MESSAGE_MAP()

TEST(WinApp, AttachAndDetachRunTheApplicationsHooksOnceEach) {
    {
        // The inner scope ends the application's life before the last checks, which need the state
        // without one.
        Application app;
        EXPECT_EQ(AfxGetApp(), &app);
        EXPECT_EQ(app.m_pszAppName, nullptr);
        EXPECT_EQ(AfxDllAttach(), TRUE);
        EXPECT_EQ(AfxDllAttach(), TRUE);
        EXPECT_EQ(AfxDllDetach(), 0);
        EXPECT_EQ(AfxDllDetach(), 0);
        // The repeated attach and detach gave the same answers as the first but ran no hook again.
        EXPECT_EQ(app.calls, (std::vector<std::string>{"init", "exit"}));
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
    EXPECT_EQ(AfxDllAttach(), TRUE) << "nothing to initialise without an application";
}

TEST(WinApp, TheClassLibraryAllowsUnloadingOnceItsOwnLocksAreGone) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    EXPECT_EQ(AfxDllCanUnloadNow(), S_OK);
    AfxOleLockApp();
    EXPECT_EQ(AfxDllCanUnloadNow(), S_FALSE);
    AfxOleUnlockApp();
    EXPECT_EQ(AfxDllCanUnloadNow(), S_OK);
}

} // namespace
