// The application object of a class-library DLL: one per module, made by static
// initialisation. The loader attaches the module once it is loaded, which runs InitInstance,
// and detaches it before unloading, which runs ExitInstance; each runs at most once per
// attachment.
//
//   class GCodeGeneratorApp : public CWinApp {
//   public:
//       BOOL InitInstance() override { return CWinApp::InitInstance(); }
//       int ExitInstance() override { return CWinApp::ExitInstance(); }
//       DECLARE_MESSAGE_MAP()
//   };
//   BEGIN_MESSAGE_MAP(GCodeGeneratorApp, CWinApp)
//   END_MESSAGE_MAP()
//   GCodeGeneratorApp theApp;
#pragma once

#include <com/Types.h>

class CWinApp;

namespace mfc::detail {

// The module's application object while it exists.
inline CWinApp* currentApp = nullptr;

} // namespace mfc::detail

class CWinApp {
public:
    // `appName` may be null: the application then has no name of its own.
    explicit CWinApp(const char* appName = nullptr) : m_pszAppName(appName) {
        mfc::detail::currentApp = this;
    }
    virtual ~CWinApp() {
        if (mfc::detail::currentApp == this) {
            mfc::detail::currentApp = nullptr;
        }
    }
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }

    bool attached() const { return attached_; }

    const char* m_pszAppName;

private:
    friend BOOL AfxDllAttach();
    friend int AfxDllDetach();
    bool attached_ = false;
};

inline CWinApp* AfxGetApp() {
    return mfc::detail::currentApp;
}

// The module was loaded: InitInstance's answer, or TRUE when there is nothing to initialise
// (no application object, or already attached).
inline BOOL AfxDllAttach() {
    CWinApp* const app = AfxGetApp();
    if (app == nullptr || app->attached_) {
        return TRUE;
    }
    app->attached_ = true;
    return app->InitInstance();
}

// The module is about to be unloaded: ExitInstance's answer, or 0 when it was not attached.
inline int AfxDllDetach() {
    CWinApp* const app = AfxGetApp();
    if (app == nullptr || !app->attached_) {
        return 0;
    }
    app->attached_ = false;
    return app->ExitInstance();
}

// Message maps route window messages, which a DLL without windows never receives.
#define DECLARE_MESSAGE_MAP()
#define BEGIN_MESSAGE_MAP(theClass, baseClass)
#define END_MESSAGE_MAP()
