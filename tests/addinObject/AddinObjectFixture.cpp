/*
 * Drives one add-in object against a simulated host. SetUp points temporary files and the registry
 * into the test's own folders before it registers the modules and creates the object; TearDown
 * disconnects and releases the object before it ends those redirections. The other methods give
 * tests their input, a part with a toolpath stream stored in it, and their evidence: the add-in's
 * answers, its tree controls and whatever differs from a state taken earlier.
 */
#include "AddinObjectFixture.h"

#include "FileBytes.h"
#include "ServerRegistration.h"
#include "TestData.h"

#include "addin/GCodeGeneratorIds.h"
#include "addin/IGCodeGenerator.h"

#include "events/ConnectionPoint.h"
#include "events/EventSource.h"
#include "files/DocumentFile.h"

#include <com/ComCreation.h>
#include <com/Registry.h>
#include <sldworks/Events.h>
#include <win/DesktopJournal.h>
#include <win/TemporaryFiles.h>

#include <QApplication>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

namespace AddinObjectTest {

void AddinObjectFixture::SetUp() {
    win::test::setTemporaryFolder(temporary.path());
    // The servers are registered into the registry in use at that moment and the class id is then
    // looked up there, so the file is chosen first and the object created last.
    com::registry::useFile(folder.file("registry.txt"));
    TestSupport::registerServer(PATH_TREE_VIEW_MODULE);
    TestSupport::registerServer(PATH_ADDIN_MODULE);
    // If this fails, addin stays null and the test body is skipped, but TearDown still runs; it
    // checks the pointer for that reason.
    ASSERT_EQ(CoCreateInstance(CLSID_GCodeGenerator, nullptr, CLSCTX_INPROC_SERVER,
                               com::iidOf<SWPublished::ISwAddin>(),
                               reinterpret_cast<void**>(&addin.p)),
              S_OK);
    win::desktopJournal().clear();
}

void AddinObjectFixture::TearDown() {
    // Connected, the add-in and the application hold each other.
    if (addin) {
        // Also runs after a test that has already disconnected, so the add-in has to put up with
        // two disconnects in a row.
        VARIANT_BOOL disconnected = VARIANT_FALSE;
        addin->DisconnectFromSW(&disconnected);
        addin.Release();
    }
    win::desktopJournal().clear();
    com::registry::useMemory();
    win::test::setTemporaryFolder("");
}

bool AddinObjectFixture::connect() {
    VARIANT_BOOL connected = VARIANT_FALSE;
    EXPECT_EQ(addin->ConnectToSW(application, cookie, &connected), S_OK);
    return connected != VARIANT_FALSE;
}

bool AddinObjectFixture::disconnect() {
    // Preset to the opposite of what tests expect, so a flag the add-in never writes is noticed.
    // For the same reason connect starts from false.
    VARIANT_BOOL disconnected = VARIANT_TRUE;
    EXPECT_EQ(addin->DisconnectFromSW(&disconnected), S_OK);
    return disconnected != VARIANT_FALSE;
}

LONG AddinObjectFixture::enabled() {
    CComPtr<IGCodeGenerator> generator;
    EXPECT_EQ(addin.QueryInterface(&generator), S_OK);
    // Neither 0 nor 1, the answers tests compare with, so a status left unwritten matches no
    // expectation.
    LONG status = -1;
    EXPECT_EQ(generator->toolPathExportEnableCallback(&status), S_OK);
    return status;
}

namespace {

constexpr const char* streamName = "ToolPathPluginStorage";

std::string twoSegmentStream() {
    return TestSupport::readBytes(TestSupport::testData("storage/toolpath-two-segments.stream"));
}

} // namespace

swhost::Document* AddinObjectFixture::openPartWithToolPath() {
    swhost::Document* document = open("storage/part.json");
    const std::string bytes = twoSegmentStream();
    // The stream enters the model only after open has returned, so nothing that runs during the
    // open sees it. A test that needs it present at load opens a file from partFileWithToolPath.
    document->model().storage[streamName].assign(bytes.begin(), bytes.end());
    return document;
}

std::string AddinObjectFixture::partFileWithToolPath(const std::string& name) {
    return partFileWithStream(name, twoSegmentStream());
}

std::string AddinObjectFixture::partFileWithStream(const std::string& name,
                                                   const std::string& bytes) {
    auto model = swhost::files::loadDocument(TestSupport::testData("storage/part.json"));
    model->storage[streamName].assign(bytes.begin(), bytes.end());
    swhost::files::saveDocument(*model, folder.file(name));
    return folder.file(name);
}

std::string AddinObjectFixture::storedBytes(swhost::Document* document) {
    const auto& storage = document->model().storage;
    const auto found = storage.find(streamName);
    return found == storage.end() ? std::string()
                                  : std::string(found->second.begin(), found->second.end());
}

std::set<QWidget*> AddinObjectFixture::treeControls() {
    std::set<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Matched by Qt class name, which needs no declaration of the control's type here. Only
        // top-level widgets are searched.
        if (qstrcmp(widget->metaObject()->className(), "ToolPathTree") == 0) {
            found.insert(widget);
        }
    }
    return found;
}

QTreeView* AddinObjectFixture::newTreeView(const std::set<QWidget*>& before) {
    // With one control in `before` and two alive now, the one left over is the answer. No new
    // control, several, or one without a tree view inside all end in the same exception.
    std::vector<QWidget*> made;
    for (QWidget* control : treeControls()) {
        if (before.count(control) == 0) {
            made.push_back(control);
        }
    }
    auto* view = made.size() == 1 ? made.front()->findChild<QTreeView*>() : nullptr;
    if (view == nullptr) {
        throw std::runtime_error("no single new tree control");
    }
    made.front()->resize(300, 200);
    made.front()->show();
    QApplication::processEvents();
    return view;
}

QStringList AddinObjectFixture::newTreeNames(const std::set<QWidget*>& before) {
    return itemNames(newTreeView(before));
}

QStringList AddinObjectFixture::itemNames(const QTreeView* view, const QModelIndex& parent) {
    QStringList names;
    for (int row = 0; row < view->model()->rowCount(parent); ++row) {
        names << view->model()->index(row, 0, parent).data().toString();
    }
    return names;
}

std::vector<std::string> AddinObjectFixture::temporaryFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(temporary.path())) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives no particular order, so the names are sorted to be comparable.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string>
AddinObjectFixture::heldSince(const swhost::Ledger::Snapshot& before) const {
    std::vector<std::string> held;
    for (const std::string& change : application->session().ledger.changesSince(before)) {
        // The whole text has to match, so only a first reference is excused: "CommandTab: 1 -> 2
        // references" would still be reported.
        const bool hostsOwn = change == "CommandManager: 0 -> 1 references" ||
                              change == "CommandTab: 0 -> 1 references" ||
                              change == "CommandTabBox: 0 -> 1 references" ||
                              change == "FeatureManagerTab: 0 -> 1 references";
        if (!hostsOwn) {
            held.push_back(change);
        }
    }
    return held;
}

bool AddinObjectFixture::advised(const swhost::events::EventSource& source, const IID& events) {
    const swhost::events::ConnectionPoint* point = source.point(events);
    return point != nullptr && !point->sinks().empty();
}

} // namespace AddinObjectTest
