// The simulated host with the add-in's library and the tree control registered into a
// registry file, and the add-in object created from its class id as the host creates it.
#pragma once

#include "HostApplication.h"
#include "TempFolder.h"

#include "ui/CommandManager.h"

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <string>

namespace AddinObjectTest {

class AddinObjectFixture : public TestSupport::HostApplication {
protected:
    static constexpr LONG cookie = 7;

    void SetUp() override;
    void TearDown() override;

    // The flag the add-in answered.
    bool connect();
    bool disconnect();
    swhost::ui::CommandManager& commands() {
        return application->commandManagers().forCookie(cookie);
    }
    // The answer of the export items' enable callback.
    LONG enabled();
    // A document with the two-segment toolpath stored in it, opened and active.
    swhost::Document* openPartWithToolPath();

    TestSupport::TempFolder folder;
    CComPtr<SWPublished::ISwAddin> addin;
};

} // namespace AddinObjectTest
