// The simulated host with the add-in's library and the tree control registered into a
// registry file, and the add-in object created from its class id as the host creates it.
#pragma once

#include "HostApplication.h"
#include "TempFolder.h"

#include "core/Ledger.h"
#include "events/EventSource.h"
#include "ui/CommandManager.h"

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <QModelIndex>
#include <QStringList>
#include <QTreeView>
#include <QWidget>

#include <set>
#include <string>
#include <vector>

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
    // A file of the test's folder holding the part with the two-segment toolpath stored.
    std::string partFileWithToolPath(const std::string& name);
    // The same with the bytes stored as the toolpath stream.
    std::string partFileWithStream(const std::string& name, const std::string& bytes);
    // The bytes of the toolpath stream the document holds now.
    static std::string storedBytes(swhost::Document* document);

    // The tree controls alive; a project keeps its control until its document closes.
    static std::set<QWidget*> treeControls();
    // The view of the one tree control made since `before`, shown at a size its context menus
    // can be used at; throws when there is none or more than one.
    static QTreeView* newTreeView(const std::set<QWidget*>& before);
    // The names of the top items of that control's tree.
    static QStringList newTreeNames(const std::set<QWidget*>& before);
    // The names of the items under the parent, the top items for an invalid index.
    static QStringList itemNames(const QTreeView* view, const QModelIndex& parent = {});
    // The files the add-in left in its temporary folder.
    std::vector<std::string> temporaryFiles() const;
    // The host objects new or changed since `before`, but for those only the host holds: the
    // command manager it makes for a cookie on first use, the command tabs, which outlive a
    // connection, and the feature-manager tabs it has deleted.
    std::vector<std::string> heldSince(const swhost::Ledger::Snapshot& before) const;
    // Whether any sink is advised on the source's point for the events.
    static bool advised(const swhost::events::EventSource& source, const IID& events);

    TestSupport::TempFolder folder;
    TestSupport::TempFolder temporary;
    CComPtr<SWPublished::ISwAddin> addin;
};

} // namespace AddinObjectTest
