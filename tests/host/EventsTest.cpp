/*
 * Exercises the host's connection points end to end: recording sinks are advised on an application
 * or a document, something is done to that source, and the dispatch ids, arguments, cookies and
 * reference counts are compared with what is expected. The fixture supplies one running
 * application and a temporary folder; tests that need their own event order or lifetime create a
 * separate application. Documents are opened from test data, or from a copy when the test saves or
 * reloads. Sinks are local variables in most tests, so a sink must be unadvised, or its source
 * destroyed, before it goes out of scope.
 */
#include "HostApplication.h"
#include "RecordingSink.h"
#include "TempFolder.h"

#include "core/FaultTable.h"
#include "files/DocumentFile.h"

#include <sldworks/Events.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <tuple>

using namespace swhost;
using HostTest::ReceivedEvent;
using HostTest::RecordingSink;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Events : public TestSupport::HostApplication {
protected:
    IUnknown* applicationSource() { return application->canonical(); }
    static IUnknown* source(Document* document) { return document->canonical(); }

    CComPtr<IConnectionPoint> applicationPoint() {
        // The point is reached as a client would reach it, through QueryInterface and then
        // FindConnectionPoint. The checks are EXPECT because the ASSERT macros return without a
        // value and so cannot be used in a function that returns one.
        CComPtr<IConnectionPointContainer> container;
        EXPECT_EQ(applicationSource()->QueryInterface(com::iidOf<IConnectionPointContainer>(),
                                                      reinterpret_cast<void**>(&container)),
                  S_OK);
        CComPtr<IConnectionPoint> point;
        EXPECT_EQ(container->FindConnectionPoint(SldWorks::DIID_DSldWorksEvents, &point), S_OK);
        return point;
    }

    // A copy of a test document in the test's folder, so that it may be saved and reloaded.
    std::string copyOf(const std::string& name) {
        // Only the file name is kept, so "storage/part.json" would land as "part.json" directly in
        // the folder. Two sources with the same file name therefore share one copy, and the later
        // one overwrites the earlier.
        const std::string path = folder.file(std::filesystem::path(name).filename().string());
        std::filesystem::copy_file(TestSupport::testData(name), path,
                                   std::filesystem::copy_options::overwrite_existing);
        return path;
    }

    TestSupport::TempFolder folder;
};

TEST_F(Events, AdvisingHandsOutDistinctCookiesAndUnknownCookiesFailToUnadvise) {
    RecordingSink first(SldWorks::DIID_DSldWorksEvents);
    RecordingSink second(SldWorks::DIID_DSldWorksEvents);
    CComPtr<IConnectionPoint> point = applicationPoint();

    ASSERT_EQ(point->Advise(&first, &first.cookie), S_OK);
    ASSERT_EQ(point->Advise(&second, &second.cookie), S_OK);
    EXPECT_NE(first.cookie, 0u);
    EXPECT_NE(first.cookie, second.cookie);
    // The one reference is the connection point's own. The sink is a local variable and does not
    // count its owner, which is why the count returns to 0 after Unadvise.
    EXPECT_EQ(first.references, 1u);

    // The sum lies above both cookies as long as it does not wrap, so it names no connection:
    // cookies 1 and 2, for example, would give 103.
    EXPECT_EQ(point->Unadvise(first.cookie + second.cookie + 100), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(point->Unadvise(first.cookie), S_OK);
    EXPECT_EQ(first.references, 0u);
    // A cookie is good for one Unadvise. The second try must find nothing and must leave the other
    // sink's connection alone.
    EXPECT_EQ(point->Unadvise(first.cookie), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(point->Unadvise(second.cookie), S_OK);
}

// A sink's owner takes a failed advise for no connection and may let the sink go at once.
TEST_F(Events, AFaultedAdviseKeepsNoSinkWhileAnAdviseAnsweredSFalseDoesItsWork) {
    CComPtr<IConnectionPoint> point = applicationPoint();
    // On the heap, so that the sink can be destroyed while the point and the application live on.
    auto refused = std::make_unique<RecordingSink>(SldWorks::DIID_DSldWorksEvents);
    // A value other than 0 beforehand shows that the failed call itself writes 0 to the cookie.
    refused->cookie = 7;
    session().faults.inject("IConnectionPoint::Advise", Fault::failure(E_FAIL));

    EXPECT_EQ(point->Advise(refused.get(), &refused->cookie), E_FAIL);
    EXPECT_EQ(refused->cookie, 0u);
    EXPECT_EQ(refused->references, 0u);
    refused.reset();
    // Under ASan, a sink kept by the failed advise would be called here after it was freed.
    open("storage/part.json");

    // S_FALSE is a success code, so the injected answer changes only what the caller is told. The
    // connection is made, the cookie is valid and must be given back.
    RecordingSink kept(SldWorks::DIID_DSldWorksEvents);
    session().faults.inject("IConnectionPoint::Advise", Fault::failure(S_FALSE));
    EXPECT_EQ(point->Advise(&kept, &kept.cookie), S_FALSE);
    open("storage/assembly.json");
    // One event only: the part was opened before this sink was advised, so just the assembly's
    // load reaches it.
    EXPECT_THAT(kept.dispids(), ElementsAre(SldWorks::DISPID_DSldWorksEvents_DocumentLoadNotify2));
    EXPECT_EQ(point->Unadvise(kept.cookie), S_OK);
}

TEST_F(Events, APointOffersOnlyItsOwnEventsAndTakesOnlySinksOfThem) {
    CComPtr<IConnectionPoint> point = applicationPoint();
    IID iid{};
    EXPECT_EQ(point->GetConnectionInterface(&iid), S_OK);
    EXPECT_EQ(iid, SldWorks::DIID_DSldWorksEvents);
    CComPtr<IConnectionPointContainer> container;
    EXPECT_EQ(point->GetConnectionPointContainer(&container), S_OK);
    // The raw pointers can be compared only because both are of type IConnectionPointContainer;
    // pointers to different interfaces of one object may differ.
    EXPECT_EQ(container.p, static_cast<IConnectionPointContainer*>(application.p));

    CComPtr<IConnectionPoint> none;
    // A part's events are not found on the application, and the out pointer is null after the
    // failure.
    EXPECT_EQ(container->FindConnectionPoint(SldWorks::DIID_DPartDocEvents, &none),
              CONNECT_E_NOCONNECTION);
    EXPECT_EQ(none.p, nullptr);

    RecordingSink wrongEvents(SldWorks::DIID_DPartDocEvents);
    // Starts at 7 so that the 0 expected below must have been written by the refused Advise.
    DWORD cookie = 7;
    EXPECT_EQ(point->Advise(&wrongEvents, &cookie), CONNECT_E_CANNOTCONNECT);
    EXPECT_EQ(cookie, 0u);
    EXPECT_EQ(wrongEvents.references, 0u);
    EXPECT_EQ(point->Advise(nullptr, &cookie), E_POINTER);
}

TEST_F(Events, EachDocumentTypeOffersItsOwnEvents) {
    // Each row pairs a document with the event interface it must accept and the one of the other
    // type, which it must turn down.
    const struct {
        const char* file;
        IID offered;
        IID refused;
    } cases[] = {
        {"part-with-sketch.json", SldWorks::DIID_DPartDocEvents, SldWorks::DIID_DAssemblyDocEvents},
        {"assembly-with-component.json", SldWorks::DIID_DAssemblyDocEvents,
         SldWorks::DIID_DPartDocEvents},
    };
    for (const auto& c : cases) {
        Document* document = open(c.file);
        RecordingSink offered(c.offered);
        RecordingSink refused(c.refused);
        EXPECT_EQ(offered.adviseOn(source(document)), S_OK) << c.file;
        // A refused sink has no connection, so only the offered one is unadvised at the end of the
        // pass.
        EXPECT_EQ(refused.adviseOn(source(document)), E_FAIL) << c.file;
        EXPECT_EQ(offered.unadviseFrom(source(document)), S_OK) << c.file;
    }
}

// The add-in advises a new document's sink only inside DocumentLoadNotify2, so the order of
// the two events decides whether it hears the document's LoadFromStorageNotify.
TEST_F(Events, OpeningFiresBothLoadEventsInTheConfiguredOrder) {
    // Each order gets an application of its own, so neither the setting nor an already open
    // document carries over to the next pass.
    for (const bool applicationFirst : {false, true}) {
        CComPtr<Application> host = Application::create();
        host->setOpenEvents(applicationFirst ? Application::OpenEvents::ApplicationFirst
                                             : Application::OpenEvents::StorageFirst);
        RecordingSink applicationSink(SldWorks::DIID_DSldWorksEvents);
        RecordingSink documentSink(SldWorks::DIID_DPartDocEvents);
        ASSERT_EQ(applicationSink.adviseOn(host->canonical()), S_OK);
        // The document is already the active one when this event fires, otherwise the handler
        // could not find it. With ApplicationFirst the sink is advised during event 28 and then
        // hears event 8; with StorageFirst event 8 has passed before the sink is connected, so it
        // records nothing.
        applicationSink.handlers[SldWorks::DISPID_DSldWorksEvents_DocumentLoadNotify2] = [&] {
            EXPECT_EQ(documentSink.adviseOn(host->activeDocument()->canonical()), S_OK);
        };

        const std::string path = TestSupport::testData("part-with-sketch.json");
        Document* document = host->open(path);

        EXPECT_THAT(applicationSink.received,
                    ElementsAre(ReceivedEvent{28, {"part-with-sketch.json", path}}));
        EXPECT_EQ(applicationSink.methodCalls, 1);
        if (applicationFirst) {
            EXPECT_THAT(documentSink.received, ElementsAre(ReceivedEvent{8, {}}));
        } else {
            EXPECT_THAT(documentSink.received, IsEmpty());
        }
        // Both sinks are locals of the loop body, declared after the host and destroyed before it,
        // so they have to be disconnected here.
        EXPECT_EQ(documentSink.unadviseFrom(document->canonical()), S_OK);
        EXPECT_EQ(applicationSink.unadviseFrom(host->canonical()), S_OK);
    }
}

TEST_F(Events, ADocumentBuiltInMemoryAnnouncesAnEmptyPathAndReopeningAnnouncesNothing) {
    RecordingSink sink(SldWorks::DIID_DSldWorksEvents);
    ASSERT_EQ(sink.adviseOn(applicationSource()), S_OK);
    auto model = files::loadDocument(TestSupport::testData("part-with-sketch.json"));
    // Clearing the path turns a model read from a file into one without a file. Both the title and
    // the path in its load event are then empty.
    model->path.clear();
    application->open(model);
    const std::string path = TestSupport::testData("assembly-with-component.json");
    application->open(path);
    // The path is already open, so this second call must add no event. The sink ends with two
    // events for three calls.
    application->open(path);
    EXPECT_THAT(sink.received,
                ElementsAre(ReceivedEvent{28, {"", ""}},
                            ReceivedEvent{28, {"assembly-with-component.json", path}}));
    EXPECT_EQ(sink.unadviseFrom(applicationSource()), S_OK);
}

TEST_F(Events, DocumentActionsFireTheirTypesEventsAndTheAnswersAreRecorded) {
    // The three lists hold the dispatch ids each action must fire, in exact order. A rebuild of
    // the assembly, for example, must give 81 and then 25, while the part gives 30 alone.
    const struct {
        const char* file;
        IID events;
        std::vector<DISPID> rebuild, reload, close;
    } cases[] = {
        {"part-with-sketch.json", SldWorks::DIID_DPartDocEvents, {30}, {20}, {5, 50}},
        {"assembly-with-component.json",
         SldWorks::DIID_DAssemblyDocEvents,
         {81, 25},
         {24},
         {5, 62}},
    };
    for (const auto& c : cases) {
        // The part is placed in the folder for both rows, so the assembly has it beside its own
        // copy. For the part's row only the path remains to be built.
        copyOf("part-with-sketch.json");
        const std::string path =
            c.file == std::string("part-with-sketch.json") ? folder.file(c.file) : copyOf(c.file);
        // Held: the application lets go of the document when it closes.
        const CComPtr<Document> document(application->open(path));
        RecordingSink sink(c.events);
        // The sink answers the save event, 9, with S_FALSE, to show that the answer is recorded
        // but does not stop the save.
        sink.answers[9] = S_FALSE;
        ASSERT_EQ(sink.adviseOn(source(document)), S_OK);

        // With the old copy gone, the file can exist afterwards only if the save wrote it.
        std::filesystem::remove(path);
        application->save(document);
        EXPECT_EQ(sink.dispids(), std::vector<DISPID>{9}) << c.file;
        EXPECT_TRUE(std::filesystem::exists(path)) << "saved whatever the add-in answered";
        const auto& answers = document->events().answers();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].dispid, 9);
        EXPECT_EQ(answers[0].cookie, sink.cookie);
        EXPECT_EQ(answers[0].result, S_FALSE);

        // The actions run in this order on one document, so close has to stay last. Rebuild is
        // tried both through the COM method and through the host's own call, and both must fire
        // the same events.
        for (const auto& [act, expected] :
             std::vector<std::pair<std::function<void()>, std::vector<DISPID>>>{
                 {[&] {
                      VARIANT_BOOL done = VARIANT_FALSE;
                      EXPECT_EQ(document->ForceRebuild3(VARIANT_FALSE, &done), S_OK);
                  },
                  c.rebuild},
                 {[&] { document->rebuild(); }, c.rebuild},
                 {[&] { application->reload(document); }, c.reload},
                 {[&] { application->close(document); }, c.close}}) {
            // Without this, the events of earlier actions would still be in the list being
            // compared.
            sink.received.clear();
            act();
            EXPECT_EQ(sink.dispids(), expected) << c.file;
        }
        EXPECT_EQ(sink.unadviseFrom(source(document)), S_OK) << "a closed document's point";
        EXPECT_EQ(sink.references, 0u);
    }
}

TEST_F(Events, ASinkAdvisedOrUnadvisedInsideAHandlerCountsFromTheNextEventOn) {
    Document* document = open("part-with-sketch.json");
    RecordingSink first(SldWorks::DIID_DPartDocEvents);
    RecordingSink late(SldWorks::DIID_DPartDocEvents);
    ASSERT_EQ(first.adviseOn(source(document)), S_OK);
    // Runs during event 30 and swaps the sinks: the first leaves and the late one joins, but the
    // late one must not be given the event being fired.
    first.handlers[30] = [&] {
        EXPECT_EQ(first.unadviseFrom(source(document)), S_OK);
        EXPECT_EQ(late.adviseOn(source(document)), S_OK);
    };
    // A rebuild inside the reload handler fires its event re-entrantly.
    first.handlers[20] = [&] { document->rebuild(); };

    // The reload fires 20 to the first sink, whose handler rebuilds and so fires 30 to it, nested
    // in the first event. That 30 swaps the sinks, so the rebuild on the next line reaches only
    // the late one. The result is 20, 30 for the first and a single 30 for the late sink.
    application->reload(document);
    document->rebuild();

    EXPECT_EQ(first.dispids(), (std::vector<DISPID>{20, 30}));
    EXPECT_EQ(late.dispids(), std::vector<DISPID>{30});
    EXPECT_EQ(late.unadviseFrom(source(document)), S_OK);
}

TEST_F(Events, ReloadReadsTheFileAgainAndADocumentWithoutFileCannotReload) {
    const std::string path = copyOf("part-with-sketch.json");
    Document* document = application->open(path);
    // Two changes made in memory only, one added and one removed. The reload must undo both, which
    // shows that the model is replaced and not merged with the file.
    document->model().storage["Unsaved"] = {1, 2, 3};
    document->model().sketches.clear();

    application->reload(document);

    EXPECT_EQ(document->model().path, path);
    EXPECT_FALSE(document->model().sketches.empty());
    EXPECT_EQ(document->model().storage.count("Unsaved"), 0u);

    auto model = files::loadDocument(TestSupport::testData("part-with-sketch.json"));
    model->path.clear();
    Document* unsaved = application->open(model);
    // A document with an empty path has nothing to read again, and the host reports this by an
    // exception instead of a result code.
    EXPECT_THROW(application->reload(unsaved), std::runtime_error);
}

TEST_F(Events, ASinkLeftAdvisedIsLetGoWhenItsSourceGoes) {
    RecordingSink sink(SldWorks::DIID_DSldWorksEvents);
    // Declared outside the block so that the point outlives the application it belongs to.
    CComPtr<IConnectionPoint> point;
    {
        CComPtr<Application> host = Application::create();
        ASSERT_EQ(sink.adviseOn(host->canonical()), S_OK);
        CComPtr<IConnectionPointContainer> container;
        host->QueryInterface(com::iidOf<IConnectionPointContainer>(),
                             reinterpret_cast<void**>(&container));
        container->FindConnectionPoint(SldWorks::DIID_DSldWorksEvents, &point);
    }
    // Nobody called Unadvise; the application's end alone released the sink.
    EXPECT_EQ(sink.references, 0u);
    CComPtr<IConnectionPointContainer> container;
    // The point can still be called, but answers E_UNEXPECTED both when asked for its container
    // and when offered a new sink.
    EXPECT_EQ(point->GetConnectionPointContainer(&container), E_UNEXPECTED);
    DWORD cookie = 0;
    EXPECT_EQ(point->Advise(&sink, &cookie), E_UNEXPECTED);
}

} // namespace

// The flag a sink sets during the save survives it: that sink could not store its data.
TEST_F(Events, TheModifiedFlagIsSetBySetSaveFlagAndClearedBySaveReloadAndClose) {
    const std::string path = copyOf("part-with-sketch.json");
    // Keeps the document alive past the close step, after which its flag is still read and its
    // sink unadvised.
    const CComPtr<Document> document(application->open(path));
    const auto modified = [&] {
        // Starts as true, so a GetSaveFlag that wrote nothing would not pass for an unmodified
        // document.
        VARIANT_BOOL flag = VARIANT_TRUE;
        EXPECT_EQ(document->GetSaveFlag(&flag), S_OK);
        return flag != VARIANT_FALSE;
    };
    EXPECT_FALSE(modified()) << "as opened";
    RecordingSink sink(SldWorks::DIID_DPartDocEvents);
    ASSERT_EQ(sink.adviseOn(source(document)), S_OK);
    bool markDuringSave = false;
    // Event 9 fires during a save. The handler reads the variable by reference, so each pass of
    // the loop below decides whether the document is marked again at that moment.
    sink.handlers[9] = [&] {
        if (markDuringSave) {
            document->SetSaveFlag();
        }
    };

    // The last value of a row is the flag expected after the action. Every row first sets the
    // flag; in the second one the handler sets it again during the save, and it must still be set
    // afterwards, so the save may not clear it after firing the event. Close comes last because
    // the other actions need an open document.
    for (const auto& [name, act, stays] :
         std::vector<std::tuple<const char*, std::function<void()>, bool>>{
             {"save", [&] { application->save(document); }, false},
             {"save marked again", [&] { application->save(document); }, true},
             {"reload", [&] { application->reload(document); }, false},
             {"close", [&] { application->close(document); }, false}}) {
        SCOPED_TRACE(name);
        markDuringSave = stays;
        EXPECT_EQ(document->SetSaveFlag(), S_OK);
        EXPECT_TRUE(modified());
        act();
        EXPECT_EQ(modified(), stays);
    }
    EXPECT_EQ(sink.unadviseFrom(source(document)), S_OK);
}
