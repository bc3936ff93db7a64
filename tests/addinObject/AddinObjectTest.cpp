/*
 * Tests the add-in's connection from connect to disconnect: what a connect builds, what a
 * disconnect takes down, and what is left when the host refuses a step of either. The failure
 * tests take a ledger snapshot, provoke the refusal, then check the flyout, the advised sinks, the
 * feature-manager tabs, the icon files and the ledger before they connect once more. Faults are
 * queued by member name and used up by the calls to that member in order, so the add-in's own call
 * order decides which call is refused.
 */
#include "AddinObjectFixture.h"

#include "FileBytes.h"
#include "TestData.h"

#include "core/FaultTable.h"
#include "files/DocumentFile.h"
#include "ui/PropertyPage.h"

#include <com/TestHooks.h>
#include <sldworks/Events.h>

#include <gtest/gtest.h>

#include <QMetaObject>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace AddinObjectTest {

namespace {

using AddinObject = AddinObjectFixture;

TEST_F(AddinObject, ConnectBuildsTheFlyoutWithBothExportItemsAndOneTabPerDocumentType) {
    ASSERT_TRUE(connect());

    const swhost::ui::FlyoutGroup* flyout = commands().flyout(1);
    ASSERT_NE(flyout, nullptr);
    EXPECT_EQ(flyout->settings().title, u"Export Toolpath");
    EXPECT_EQ(flyout->settings().callback, u"toolPathExportCallback");
    EXPECT_EQ(flyout->settings().enableCallback, u"toolPathExportEnableCallback");
    // The icons are paths of files the connect wrote, so an empty one would mean an icon that was
    // not produced.
    for (const auto& image : flyout->settings().images) {
        EXPECT_FALSE(image.empty());
    }
    ASSERT_EQ(flyout->items().size(), 2u);
    EXPECT_EQ(flyout->items()[0].name, u"One .nc file for all segments");
    EXPECT_EQ(flyout->items()[0].callback, u"exportToolPathToNC");
    EXPECT_EQ(flyout->items()[1].name, u"One .nc file for each segment");
    EXPECT_EQ(flyout->items()[1].callback, u"exportToolPathSegmentsToNC");

    for (const LONG documentType : {1, 2}) {
        const auto tabs = commands().tabs(documentType);
        ASSERT_EQ(tabs.size(), 1u) << documentType;
        EXPECT_EQ(tabs[0]->name(), u"VQ Toolpath Generator");
        ASSERT_EQ(tabs[0]->boxes().size(), 1u);
        // The box holds a single command, the flyout as a whole under its own command id, and not
        // the two export items.
        EXPECT_EQ(tabs[0]->boxes()[0]->commands(),
                  (std::vector<std::pair<LONG, LONG>>{{flyout->commandId(), 0x24}}));
    }
}

TEST_F(AddinObject, DisconnectRemovesTheFlyoutAndReconnectingKeepsOneTabPerType) {
    ASSERT_TRUE(connect());
    EXPECT_FALSE(disconnect()) << "the host is always told false";
    EXPECT_EQ(commands().flyout(1), nullptr);
    EXPECT_EQ(commands().tabs(1).size(), 1u) << "the tabs stay";

    ASSERT_TRUE(connect());
    EXPECT_NE(commands().flyout(1), nullptr);
    // The first connection's tab is still there when the second connect runs, so a connect that
    // simply added its tab again would end with two.
    EXPECT_EQ(commands().tabs(1).size(), 1u);
    EXPECT_EQ(commands().tabs(2).size(), 1u);
    EXPECT_FALSE(disconnect());
}

TEST_F(AddinObject, AnObjectThatIsNoApplicationFailsTheConnectWithoutUi) {
    swhost::Document* document = open("storage/part.json");
    // The document is a live object, only of the wrong kind. The call itself still returns S_OK
    // and the refusal is carried by the flag, preset to true so that the add-in has to write it.
    VARIANT_BOOL connected = VARIANT_TRUE;
    EXPECT_EQ(addin->ConnectToSW(document, cookie, &connected), S_OK);
    EXPECT_EQ(connected, VARIANT_FALSE);
    EXPECT_EQ(commands().flyout(1), nullptr);
    // The host may disconnect even after a refused connect, and that has to succeed with nothing
    // to take down.
    EXPECT_FALSE(disconnect());
}

TEST_F(AddinObject, EnableCallbackAnswersOneOnlyForAnActivePartWithSegments) {
    EXPECT_EQ(enabled(), 0) << "not connected";
    ASSERT_TRUE(connect());
    EXPECT_EQ(enabled(), 0) << "no document";
    open("storage/part.json");
    EXPECT_EQ(enabled(), 0) << "a document loaded while connected has no toolpath";
    EXPECT_FALSE(disconnect());

    // Opened while disconnected, because the stream is stored only after the open. The connect
    // that follows then finds it in a document that is already open.
    openPartWithToolPath();
    ASSERT_TRUE(connect());
    EXPECT_EQ(enabled(), 1);
    EXPECT_TRUE(commands().isEnabled(commands().flyout(1)->items()[0]));
    EXPECT_FALSE(disconnect());
}

// The host may fire the document's storage event before or after the application's load
// event; the stored toolpath reaches the tree either way and the next save keeps it.
TEST_F(AddinObject, ADocumentLoadedWhileConnectedShowsItsToolPathAndSavesItUnchangedInBothOrders) {
    using Order = swhost::Application::OpenEvents;
    const std::string stream =
        TestSupport::readBytes(TestSupport::testData("storage/toolpath-two-segments.stream"));
    ASSERT_TRUE(connect());
    for (const auto& [order, name] :
         {std::pair{Order::StorageFirst, "storage-first.json"},
          std::pair{Order::ApplicationFirst, "application-first.json"}}) {
        SCOPED_TRACE(name);
        application->setOpenEvents(order);
        // Taken anew in each pass, since newTreeNames accepts exactly one control that is not in
        // this set.
        const auto before = treeControls();
        swhost::Document* document = application->open(partFileWithToolPath(name));
        EXPECT_EQ(enabled(), 1);
        EXPECT_EQ(newTreeNames(before), QStringList{"Toolpath"});

        application->save(document);

        EXPECT_EQ(storedBytes(document), stream);
        // The file is read back as well as the document in memory, because a save could leave the
        // right bytes in one and not in the other.
        EXPECT_EQ(swhost::files::loadDocument(folder.file(name))->storage["ToolPathPluginStorage"],
                  std::vector<std::uint8_t>(stream.begin(), stream.end()));
        application->close(document);
    }
}

// A long session must not grow with every document the user has closed.
TEST_F(AddinObject, ClosingADocumentLetsGoOfItsProjectTreeControlAndPageWhileConnected) {
    ASSERT_TRUE(connect());
    const auto controls = treeControls();
    const auto before = session().ledger.snapshot();
    // Both cycles are compared with the state before the first, so something left behind by either
    // close shows, whether or not it grows with each document.
    for (int cycle = 0; cycle < 2; ++cycle) {
        swhost::Document* document = openPartWithToolPath();
        QTreeView* view = newTreeView(controls);
        view->setCurrentIndex(view->model()->index(0, 0));
        // The slot is called by name, as the type of the control is not known here. invokeMethod
        // returns false if there is no such slot, which the assertion turns into a failure.
        ASSERT_TRUE(QMetaObject::invokeMethod(view->parentWidget(), "changeToolPath"));
        swhost::ui::PropertyPage* page = document->state().pages().openPage();
        ASSERT_NE(page, nullptr) << "Edit opens the toolpath page";
        // Cancelling ends the edit before the document closes; the ledger check below then covers
        // what the page had held as well.
        ASSERT_EQ(page->pressCancel(), S_OK);

        application->close(document);

        EXPECT_EQ(treeControls(), controls) << "cycle " << cycle;
        EXPECT_EQ(heldSince(before), std::vector<std::string>{}) << "cycle " << cycle;
    }
    EXPECT_FALSE(disconnect());
}

TEST_F(AddinObject, DisconnectDeletesTheIconFilesTheConnectWrote) {
    // The part has to be open before the connect, because the tab icon belongs to a document's
    // tree tab. Without a document the count of five would not be reached.
    openPartWithToolPath();
    ASSERT_TRUE(connect());
    EXPECT_EQ(temporaryFiles().size(), 5u) << "four flyout icons and the tab icon";

    EXPECT_FALSE(disconnect());

    EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
}

TEST_F(AddinObject, ARefusedFlyoutRemovalStillTakesTheProjectsDownAndTheNextConnectWorks) {
    swhost::Document* document = openPartWithToolPath();
    ASSERT_TRUE(connect());
    // The host's refusal does not reach the caller: the disconnect still returns S_OK with the
    // flag false. The checks after it look at the document's side, which must not depend on the
    // flyout's removal.
    session().faults.inject("ICommandManager::RemoveFlyoutGroup", swhost::Fault::failure(E_FAIL));

    EXPECT_FALSE(disconnect());

    EXPECT_TRUE(document->modelViewManager().openTabs().empty());
    EXPECT_FALSE(advised(document->events(), SldWorks::DIID_DPartDocEvents));
    ASSERT_TRUE(connect());
    EXPECT_EQ(enabled(), 1);
}

// A disconnect whose take-down call the host refuses still runs every other step: nothing of
// the add-in holds the host afterwards, and the next connect works.
TEST_F(AddinObject, ADisconnectWithARefusedTakeDownCallLeavesNothingAndTheNextConnectWorks) {
    using swhost::Fault;
    // One row of the table below. Two rows name the same member and differ only in how many calls
    // go through before the refusal.
    struct RefusedCall {
        const char* name;
        const char* member;
        // Faults passed before the refused one, for calls of the member made before it.
        int passing;
    };
    const std::vector<RefusedCall> calls{
        {"application events' unadvise", "IConnectionPoint::Unadvise", 0},
        // The application's sink is unadvised first.
        {"document events' unadvise", "IConnectionPoint::Unadvise", 1},
        {"flyout removal", "ICommandManager::RemoveFlyoutGroup", 0},
        {"tab deactivation", "IFeatMgrView::DeActivateView", 0},
        {"tab deletion", "IFeatMgrView::DeleteView", 0},
    };
    for (const RefusedCall& call : calls) {
        SCOPED_TRACE(call.name);
        swhost::Document* document = openPartWithToolPath();
        // Taken before the connect, so every reference the connection gains counts as held until
        // the disconnect gives it back.
        const auto before = session().ledger.snapshot();
        ASSERT_TRUE(connect());

        if (call.passing > 0) {
            // A fault of S_OK lets a call through but uses up a place in the queue. For the
            // document events, passing is 1: the application's unadvise takes the S_OK and the
            // document's, coming second, meets E_FAIL.
            session().faults.inject(call.member, Fault::failure(S_OK), call.passing);
        }
        session().faults.inject(call.member, Fault::failure(E_FAIL));
        EXPECT_FALSE(disconnect());
        // Without this check, a row whose member was never called would pass without having tested
        // a refusal.
        ASSERT_EQ(session().faults.pending(call.member), 0) << "the refused call was made";
        // Under ASan, a sink the disconnect left would be called here after it was freed.
        document->rebuild();

        // Holds for the flyout removal row too: the flyout has to be gone although one call to
        // remove it was refused.
        EXPECT_EQ(commands().flyout(1), nullptr);
        EXPECT_FALSE(advised(application->events(), SldWorks::DIID_DSldWorksEvents));
        EXPECT_TRUE(document->modelViewManager().openTabs().empty());
        EXPECT_FALSE(advised(document->events(), SldWorks::DIID_DPartDocEvents));
        EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
        EXPECT_EQ(heldSince(before), std::vector<std::string>{});

        ASSERT_TRUE(connect());
        EXPECT_EQ(enabled(), 1);
        EXPECT_FALSE(disconnect());
        application->close(document);
    }
}

// A connect that fails part-way takes down what it made: nothing of it holds the host, and the
// host can connect the add-in again.
TEST_F(AddinObject, AConnectFailingAtAnyStepLeavesNothingAndTheNextConnectWorks) {
    using swhost::Fault;
    struct FailingStep {
        const char* name;
        // The tree tab's icon would take a stream fault meant for the flyout's icons.
        bool withPart;
        // Called right before the connect that is to fail, so the complete connect made earlier in
        // the loop does not use up the fault.
        std::function<void()> arrange;
    };
    const std::vector<FailingStep> steps{
        {"icon write", false,
         [] { com::test::failNextStreamCall(com::test::StreamCall::Write, E_FAIL); }},
        {"command tab", true,
         [&] {
             session().faults.inject("ICommandManager::AddCommandTab", Fault::failure(E_FAIL));
         }},
        {"flyout", true,
         [&] {
             session().faults.inject("ICommandManager::CreateFlyoutGroup", Fault::failure(E_FAIL));
         }},
        {"tree tab", true,
         [&] {
             session().faults.inject("IModelViewManager::CreateFeatureMgrControl2",
                                     Fault::failure(E_FAIL));
         }},
        {"revision beyond 16 bits", true, [&] { application->setRevision("32768.0"); }},
        {"document events", true,
         [&] { session().faults.inject("IConnectionPoint::Advise", Fault::failure(E_FAIL)); }},
        // The document's sink is advised first and passes.
        {"application events", true,
         [&] {
             // The two faults are taken in the order they are queued. The row above queues E_FAIL
             // alone, so there the first advise, the document's, is the one refused.
             session().faults.inject("IConnectionPoint::Advise", Fault::failure(S_OK));
             session().faults.inject("IConnectionPoint::Advise", Fault::failure(E_FAIL));
         }},
    };
    for (const FailingStep& step : steps) {
        SCOPED_TRACE(step.name);
        swhost::Document* document = step.withPart ? openPartWithToolPath() : nullptr;
        // One complete connect and disconnect comes before the snapshot, so that what outlives a
        // connection, such as the command tabs, is already counted in it and is not taken for a
        // leak of the failed connect.
        ASSERT_TRUE(connect());
        EXPECT_FALSE(disconnect());
        const auto before = session().ledger.snapshot();

        step.arrange();
        // The helper also expects S_OK, so a connect that fails part-way has to report it through
        // the flag and not through the HRESULT.
        EXPECT_FALSE(connect());
        // Under ASan, a sink that a failed advise kept would be called here after it was freed.
        if (document != nullptr) {
            document->rebuild();
        }

        EXPECT_EQ(commands().flyout(1), nullptr);
        EXPECT_FALSE(advised(application->events(), SldWorks::DIID_DSldWorksEvents));
        if (document != nullptr) {
            EXPECT_TRUE(document->modelViewManager().openTabs().empty());
            EXPECT_FALSE(advised(document->events(), SldWorks::DIID_DPartDocEvents));
        }
        EXPECT_EQ(temporaryFiles(), std::vector<std::string>{}) << "no icon file may stay";
        // The checks above run before this disconnect on purpose: the failed connect itself has to
        // clear sinks, tabs and files. Only the ledger is compared after it.
        EXPECT_FALSE(disconnect());
        EXPECT_EQ(heldSince(before), std::vector<std::string>{});

        // Undoes what the row arranged before the retry. The revision row had set 32768, one more
        // than a signed 16-bit number can hold (32767), and a fault that no call has reached would
        // otherwise hit the next connect.
        application->setRevision("27.3.0");
        session().faults.clear();
        ASSERT_TRUE(connect());
        // Without a part no document is active, so the callback answers 0 even though the connect
        // succeeded.
        EXPECT_EQ(enabled(), step.withPart ? 1 : 0);
        EXPECT_FALSE(disconnect());
        if (document != nullptr) {
            application->close(document);
        }
    }
}

} // namespace

} // namespace AddinObjectTest
