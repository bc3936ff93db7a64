// The add-ins of the application as the host starts them: every add-in listed under
// HKEY_LOCAL_MACHINE\SOFTWARE\SolidWorks\AddIns is created by its class id (CoCreateInstance
// through its InprocServer32 module) and connected with a cookie of its own; before the
// application ends each connected add-in is disconnected and released.
#pragma once

#include "objects/Application.h"

#include <atl/ComPtr.h>
#include <sldworks/Published.h>

#include <string>
#include <vector>

namespace swhost {

// A call's failing answer as the host reports it: "0x80040154".
std::string resultText(HRESULT result);

struct Addin {
    // The class id in braces, as the add-in key names it.
    std::string classId;
    // The key's Title, or the class id when it has none.
    std::string name;
    LONG cookie = 0;
    // Null when the add-in could not be created.
    CComPtr<SWPublished::ISwAddin> object;
    bool connected = false;
};

class ApplicationAddins {
public:
    explicit ApplicationAddins(CComPtr<Application> application);
    ~ApplicationAddins();
    ApplicationAddins(const ApplicationAddins&) = delete;
    ApplicationAddins& operator=(const ApplicationAddins&) = delete;

    // Creates and connects every listed add-in; answers one line per add-in that failed,
    // naming it and the reason, e.g. "VQ Toolpath Generator: its class is not registered".
    std::vector<std::string> start();
    // In registry order.
    std::vector<Addin>& addins() { return addins_; }
    // Empty when it went well, else the reason.
    std::string connect(Addin& addin);
    std::string disconnect(Addin& addin);
    // Disconnects every connected add-in and lets them all go; the destructor does it too.
    void stop();

private:
    CComPtr<Application> application_;
    std::vector<Addin> addins_;
};

} // namespace swhost
