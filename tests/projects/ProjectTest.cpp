// Projects against the simulated host with the real tree control: the toolpath loaded, shown,
// saved and validated as the document's events come, the answers the host gets, the
// subscription's failures and a project's teardown.
#include "TreeTabFixture.h"

#include "ThrownText.h"

#include "addin/AssemblyDocumentEventHandler.h"
#include "addin/PartDocumentEventHandler.h"
#include "addin/Project.h"
#include "core/FaultTable.h"
#include "objects/ModelViewManager.h"
#include "utils/Exceptions.h"

#include <com/HResult.h>
#include <sldworks/Events.h>
#include <win/DesktopJournal.h>
#include <win/TemporaryFiles.h>

#include <boost/numeric/conversion/cast.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace TreeTabTest;
using swhost::Fault;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

// Just the name matters to these tests; the numbers are fixed fillers and both lists stay empty.
ToolPathModel::ToolPath toolPathNamed(const std::string& name) {
    return ToolPathModel::ToolPath(name, 0.01, 0.005, 0.05, 0.02, 0.1, 0.0001, {}, {});
}

// Holds one project on a simulated document. The inherited model, document, works on the same part
// storage but is separate from the project's own model, so a test can change the storage behind
// the project's back and then see which side wins.
class ProjectTest : public TreeTabFixture {
protected:
    void SetUp() override {
        TreeTabFixture::SetUp();
        win::test::setTemporaryFolder(icons.path());
    }
    void TearDown() override {
        // The project goes first, because its destructor still unsubscribes from the document and
        // closes its tab, for which the host has to be alive.
        project.reset();
        win::test::setTemporaryFolder("");
        TreeTabFixture::TearDown();
    }

    // The control is created inside the project's constructor, so it is found by comparing the
    // widgets before and after. If the constructor throws, neither project nor view is changed.
    // The closing callback merely records the document; it does not destroy the project, so a test
    // can go on watching it.
    void openProject(swhost::Document* projectDocument, int revision = 14) {
        const QSet<QWidget*> before = controlWidgets();
        project = std::make_unique<Project>(
            revision, CComPtr<SldWorks::ISldWorks>(application.p),
            CComPtr<SldWorks::IModelDoc2>(projectDocument),
            [this](SldWorks::IModelDoc2* closing) { closed.push_back(closing); });
        view = newControlView(before);
    }
    // What the fixture's own model of the part writes into the part's storage.
    void storeInPart(const std::string& toolPathName) {
        document.setToolPath(toolPathNamed(toolPathName));
        document.saveToolPath();
    }
    // The toolpath the part's storage holds now, as a fresh model reads it.
    std::string storedToolPathName() const {
        SolidWorksImplementation::Document reader{CComPtr<SldWorks::IModelDoc2>(hostDocument)};
        reader.loadToolPath();
        return reader.getToolPath() ? reader.getToolPath()->getNameString() : "none";
    }
    // The dispatch ids and answers of the project's sink since the last call.
    static std::vector<std::pair<DISPID, HRESULT>> answers(swhost::Document* source) {
        std::vector<std::pair<DISPID, HRESULT>> found;
        for (const auto& answer : source->events().answers()) {
            found.emplace_back(answer.dispid, answer.result);
        }
        source->events().clearAnswers();
        return found;
    }
    // The sink advised on the document for its event interface; null when none is.
    static CComPtr<IDispatch> sink(swhost::Document* source, const IID& events) {
        const swhost::events::ConnectionPoint* point = source->events().point(events);
        if (point == nullptr) {
            return {};
        }
        const auto sinks = point->sinks();
        return sinks.empty() ? CComPtr<IDispatch>() : sinks.front().second;
    }
    // Calls the sink directly, without the host raising the event, so the returned code is the
    // sink's own answer.
    static HRESULT invoke(IDispatch* eventSink, DISPID dispid) {
        DISPPARAMS none{nullptr, nullptr, 0, 0};
        return eventSink->Invoke(dispid, GUID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr,
                                 nullptr);
    }

    TestSupport::TempFolder icons;
    std::unique_ptr<Project> project;
    std::vector<SldWorks::IModelDoc2*> closed;
};

TEST_F(ProjectTest, LoadAndShowPutsTheStoredToolPathIntoTheTree) {
    storeInPart("Roughing");
    openProject(hostDocument);
    // Building the project loads nothing by itself; the tree is filled by loadAndShow.
    EXPECT_THAT(names(), IsEmpty());

    project->loadAndShow();

    EXPECT_THAT(names(), ElementsAre("Roughing"));
}

TEST_F(ProjectTest, AnUnreadableStoredToolPathIsToldOnceUntilAReadableLoad) {
    const com::WString notice = u"The toolpath stored in this document could not be read. It is "
                                u"kept unchanged in the document until you create a new toolpath.";
    storeInPart("Roughing");
    openProject(hostDocument);
    win::desktopJournal().clear();
    const CComPtr<IDispatch> partSink = sink(hostDocument, SldWorks::DIID_DPartDocEvents);
    const auto boxes = [] {
        std::vector<std::pair<com::WString, com::WString>> shown;
        for (const auto& box : win::desktopJournal().messageBoxes) {
            shown.emplace_back(box.caption.value_or(u""), box.text.value_or(u""));
        }
        return shown;
    };

    // An injected fault is spent by one storage access, so it has to be set again before every
    // load that should fail. Id 8 is the event on which the project reads the storage again.
    session().faults.inject("IModelDoc2::IGet3rdPartyStorage", Fault::failure(E_FAIL));
    project->loadAndShow();
    session().faults.inject("IModelDoc2::IGet3rdPartyStorage", Fault::failure(E_FAIL));
    ASSERT_EQ(invoke(partSink, 8), S_OK);
    // Two failed loads, one from loadAndShow and one from the event, have shown a single box.
    EXPECT_THAT(boxes(), ElementsAre(std::make_pair(com::WString(u"Warning"), notice)));

    // A load that works arms the notice again, so the failure after it brings the second box.
    ASSERT_EQ(invoke(partSink, 8), S_OK);
    ASSERT_THAT(names(), ElementsAre("Roughing"));
    session().faults.inject("IModelDoc2::IGet3rdPartyStorage", Fault::failure(E_FAIL));
    ASSERT_EQ(invoke(partSink, 8), S_OK);
    EXPECT_EQ(boxes().size(), 2u);
}

TEST_F(ProjectTest, SaveEventWritesTheProjectsToolPathIntoTheDocument) {
    storeInPart("Roughing");
    openProject(hostDocument);
    project->loadAndShow();
    // Empties the storage through the fixture's model while the project still holds Roughing in
    // memory. Finding Roughing afterwards proves that the save event wrote it.
    document.removeToolPath();
    document.saveToolPath();
    ASSERT_EQ(storedToolPathName(), "none");

    application->save(hostDocument, folder.file("saved.json"));

    EXPECT_EQ(storedToolPathName(), "Roughing");
    // Id 9 is the save event, and it is the only one this save raises.
    EXPECT_THAT(answers(hostDocument), ElementsAre(std::make_pair(9, S_OK)));
}

// Nothing is thrown at the host when the storage cannot be opened; the sink turns the failure into
// S_FALSE as its answer to the save event.
TEST_F(ProjectTest, FailedSaveIsAnsweredWithSFalse) {
    openProject(hostDocument);
    session().faults.inject("IModelDoc2::IGet3rdPartyStorage", Fault::failure(E_FAIL));

    application->save(hostDocument, folder.file("saved.json"));

    EXPECT_THAT(answers(hostDocument), ElementsAre(std::make_pair(9, S_FALSE)));
}

TEST_F(ProjectTest, ReloadEventReadsTheFileAgainShowsItAndRebuilds) {
    storeInPart("Roughing");
    // Puts Roughing into the file before the storage changes to Finishing, so the two differ and
    // the tree shows which one was read.
    application->save(hostDocument, folder.file("saved.json"));
    storeInPart("Finishing");
    openProject(hostDocument);
    project->loadAndShow();
    ASSERT_THAT(names(), ElementsAre("Finishing"));
    // Drops whatever was answered so far, so the list below belongs to the reload alone.
    answers(hostDocument);
    const int rebuildsBefore = hostDocument->rebuilds();

    application->reload(hostDocument);

    EXPECT_THAT(names(), ElementsAre("Roughing"));
    // Counted against the value before the reload, since opening and loading may have rebuilt
    // already.
    EXPECT_EQ(hostDocument->rebuilds(), rebuildsBefore + 1);
    EXPECT_THAT(answers(hostDocument),
                ElementsAre(std::make_pair(30, S_OK), std::make_pair(20, S_OK)));
}

// A failed load does not keep the former toolpath on show: Finishing disappears and the tree is
// left empty. The host still gets S_OK, unlike after a failed save.
TEST_F(ProjectTest, LoadEventShowsTheStorageAndAnUnreadableStorageIsStillAnsweredWithSOk) {
    storeInPart("Roughing");
    openProject(hostDocument);
    project->loadAndShow();
    const CComPtr<IDispatch> partSink = sink(hostDocument, SldWorks::DIID_DPartDocEvents);
    storeInPart("Finishing");

    EXPECT_EQ(invoke(partSink, 8), S_OK);
    EXPECT_THAT(names(), ElementsAre("Finishing"));

    session().faults.inject("IModelDoc2::IGet3rdPartyStorage", Fault::failure(E_FAIL));
    EXPECT_EQ(invoke(partSink, 8), S_OK);
    EXPECT_THAT(names(), IsEmpty()) << "as a document first opened over that storage";
}

TEST_F(ProjectTest, EveryPartEventIsAnsweredWithSOkAndCloseAsksForTheProjectToGo) {
    storeInPart("Roughing");
    openProject(hostDocument);
    project->loadAndShow();
    const CComPtr<IDispatch> partSink = sink(hostDocument, SldWorks::DIID_DPartDocEvents);
    ASSERT_TRUE(partSink);

    // Id 5 is left out on purpose. None of these events, not even 50, asks for the project to go,
    // as the empty list below shows.
    for (const DISPID dispid : {9, 8, 50, 30, 20}) {
        EXPECT_EQ(invoke(partSink, dispid), S_OK) << dispid;
    }
    EXPECT_THAT(closed, IsEmpty());
    answers(hostDocument);
    // Closing raises 5 and then 50. The callback only recorded the document, so the project is
    // still subscribed and answers the second event too.
    application->close(hostDocument);

    EXPECT_THAT(answers(hostDocument),
                ElementsAre(std::make_pair(5, S_OK), std::make_pair(50, S_OK)));
    EXPECT_THAT(closed, ElementsAre(static_cast<SldWorks::IModelDoc2*>(hostDocument)));
    // The stored toolpath has survived the save, load and close events unchanged.
    EXPECT_EQ(storedToolPathName(), "Roughing");
}

TEST_F(ProjectTest, AssemblyProjectAnswersItsOwnEventsAndRevalidatesOnBothRebuilds) {
    swhost::Document* assembly = open("storage/assembly.json");
    openProject(assembly);
    project->loadAndShow();
    const CComPtr<IDispatch> assemblySink = sink(assembly, SldWorks::DIID_DAssemblyDocEvents);
    ASSERT_TRUE(assemblySink);
    // An assembly is advised on its own event interface only, so the part interface must have no
    // sink.
    EXPECT_FALSE(sink(assembly, SldWorks::DIID_DPartDocEvents));

    for (const DISPID dispid : {9, 8, 5, 62, 81, 25, 24}) {
        EXPECT_EQ(invoke(assemblySink, dispid), S_OK) << dispid;
    }
    answers(assembly);
    assembly->rebuild();

    // One rebuild of an assembly raises two events, 81 before 25, and the project has to answer
    // both.
    EXPECT_THAT(answers(assembly), ElementsAre(std::make_pair(81, S_OK), std::make_pair(25, S_OK)));
}

// The version lives in a static member of the handler and so is shared by all part projects.
// Passing 22 instead of openProject's default of 14 makes sure the value checked comes from this
// project.
TEST_F(ProjectTest, RevisionBecomesTheSinksMajorVersion) {
    openProject(hostDocument, 22);

    EXPECT_EQ(PartDocumentEventHandler::_tih.m_wMajor, 22);
}

TEST_F(ProjectTest, RevisionBeyondSixteenBitsLeavesNoTabAndNoSink) {
    // The revision is converted to a signed 16-bit number, from -32768 to 32767. So 40000 is
    // refused although it would fit an unsigned one, and -40000 lies beyond the other end.
    EXPECT_THROW(openProject(hostDocument, 40000), boost::numeric::positive_overflow);
    EXPECT_THROW(openProject(hostDocument, -40000), boost::numeric::negative_overflow);

    // The constructor threw, so no destructor of the project ran; whatever it had set up must have
    // been undone on the way out.
    EXPECT_THAT(hostDocument->modelViewManager().openTabs(), IsEmpty());
    EXPECT_FALSE(sink(hostDocument, SldWorks::DIID_DPartDocEvents));
}

TEST_F(ProjectTest, DocumentWithoutItsEventsFailsTheProjectWithTheDocumentTypesText) {
    swhost::Document* assembly = open("storage/assembly.json");
    const std::vector<std::pair<swhost::Document*, std::string>> cases{
        {hostDocument, "Can't subscribe to Part Document events"},
        {assembly, "Can't subscribe to Assembly or Part Document events"}};
    for (const auto& [source, text] : cases) {
        // Set anew for each document, because the first failed subscription has used up the fault.
        session().faults.inject("IConnectionPointContainer::FindConnectionPoint",
                                Fault::failure(E_FAIL));

        // Only the start of the text is compared, which leaves room for error details after it.
        EXPECT_THAT(TestSupport::thrownText<Utils::ComStatusError>([&] { openProject(source); }),
                    StartsWith(text));
        EXPECT_THAT(source->modelViewManager().openTabs(), IsEmpty());
    }
}

TEST_F(ProjectTest, DestroyedProjectUnsubscribesAndClosesItsTab) {
    openProject(hostDocument);
    // Makes sure there was a subscription to end; without it the check after the reset would prove
    // nothing.
    ASSERT_TRUE(sink(hostDocument, SldWorks::DIID_DPartDocEvents));

    project.reset();

    EXPECT_FALSE(sink(hostDocument, SldWorks::DIID_DPartDocEvents));
    EXPECT_THAT(hostDocument->modelViewManager().openTabs(), IsEmpty());
    // Raises events once more. An empty answer list shows that nothing is left listening on the
    // document.
    hostDocument->rebuild();
    EXPECT_THAT(answers(hostDocument), IsEmpty());
}

// The host refuses to end the subscription while the project is being destroyed. The refusal must
// not stop the teardown halfway, so the tab still has to be closed.
TEST_F(ProjectTest, RefusedUnadviseStillTakesTheProjectDown) {
    openProject(hostDocument);
    session().faults.inject("IConnectionPoint::Unadvise", Fault::failure(E_FAIL), 2);

    project.reset();

    EXPECT_THAT(hostDocument->modelViewManager().openTabs(), IsEmpty());
}

} // namespace
