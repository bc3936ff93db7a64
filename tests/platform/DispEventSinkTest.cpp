#include "ClassLibraryFailure.h"
#include "HostApplication.h"
#include "TempFolder.h"

#include "objects/Document.h"

#include <atl/DispEventImpl.h>
#include <com/Bstr.h>
#include <sldworks/Events.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace SldWorks;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

std::string narrow(BSTR text) {
    std::string result;
    for (UINT i = 0; i < SysStringLen(text); ++i) {
        result.push_back(static_cast<char>(text[i]));
    }
    return result;
}

class ApplicationSink : public ATL::IDispEventImpl<0, ApplicationSink, &DIID_DSldWorksEvents,
                                                   &LIBID_SldWorks, 14, 0> {
public:
    HRESULT onDocumentLoadNotify2(BSTR title, BSTR path) {
        loads.push_back({narrow(title), narrow(path)});
        return S_OK;
    }

    BEGIN_SINK_MAP(ApplicationSink)
    SINK_ENTRY_EX(0, DIID_DSldWorksEvents, 28, onDocumentLoadNotify2)
    END_SINK_MAP()

    std::vector<std::vector<std::string>> loads;
};

// Answers save with S_FALSE, so that a handler's own answer is seen to reach the host.
class PartSink
    : public ATL::IDispEventImpl<3, PartSink, &DIID_DPartDocEvents, &LIBID_SldWorks, 14, 0> {
public:
    HRESULT onSave() { return record(9, S_FALSE); }
    HRESULT onLoad() { return record(8, S_OK); }
    HRESULT onRegen() { return record(30, S_OK); }
    HRESULT onReload() { return record(20, S_OK); }
    HRESULT onOtherSink() { return record(-1, S_OK); }

    BEGIN_SINK_MAP(PartSink)
    SINK_ENTRY_EX(3, DIID_DPartDocEvents, 9, onSave)
    SINK_ENTRY_EX(7, DIID_DPartDocEvents, 8, onOtherSink)
    SINK_ENTRY_EX(3, DIID_DAssemblyDocEvents, 30, onOtherSink)
    SINK_ENTRY_EX(3, DIID_DPartDocEvents, 8, onLoad)
    SINK_ENTRY_EX(3, DIID_DPartDocEvents, 30, onRegen)
    SINK_ENTRY_EX(3, DIID_DPartDocEvents, 20, onReload)
    END_SINK_MAP()

    std::vector<DISPID> handled;

private:
    HRESULT record(DISPID dispid, HRESULT answer) {
        handled.push_back(dispid);
        return answer;
    }
};

class DispEventSinks : public TestSupport::HostApplication {
protected:
    // A part the test may save and reload: a copy in the test's folder.
    swhost::Document* openPart() {
        const std::string path = folder.file("part.json");
        std::filesystem::copy_file(TestSupport::testData("part-with-sketch.json"), path);
        return application->open(path);
    }

    IUnknown* source() { return application->canonical(); }
    static IUnknown* source(swhost::Document* document) { return document->canonical(); }

    // The sink's dispatch interface as the event source holds it.
    static CComPtr<IDispatch> heldSink(swhost::Document* document) {
        const auto sinks = document->events().point(DIID_DPartDocEvents)->sinks();
        return sinks.empty() ? nullptr : sinks.front().second;
    }

    std::vector<HRESULT> answersTo(swhost::events::EventSource& events, DWORD cookie) {
        std::vector<HRESULT> answers;
        for (const auto& answer : events.answers()) {
            if (answer.cookie == cookie) {
                answers.push_back(answer.result);
            }
        }
        return answers;
    }

    TestSupport::TempFolder folder;
};

TEST_F(DispEventSinks, AnApplicationSinkReceivesTheLoadedDocumentsTitleAndPathUntilUnadvised) {
    ApplicationSink sink;
    ASSERT_EQ(sink.DispEventAdvise(source()), S_OK);
    EXPECT_NE(sink.m_dwEventCookie, ATL::notAdvisedCookie);
    const DWORD cookie = sink.m_dwEventCookie;

    swhost::Document* part = openPart();
    EXPECT_THAT(sink.loads,
                ElementsAre(ElementsAre(part->model().title(), folder.file("part.json"))));
    EXPECT_THAT(answersTo(application->events(), cookie), ElementsAre(S_OK));

    EXPECT_EQ(sink.DispEventUnadvise(source()), S_OK);
    EXPECT_EQ(sink.m_dwEventCookie, ATL::notAdvisedCookie);
    application->open(TestSupport::testData("assembly-with-component.json"));
    EXPECT_EQ(sink.loads.size(), 1u);
}

TEST_F(DispEventSinks, ADocumentSinkAnswersItsOwnEntriesWithTheHandlersAnswerAndTheRestWithSOk) {
    swhost::Document* part = openPart();
    const CComPtr<swhost::Document> keptAfterClosing(part);
    PartSink sink;
    ASSERT_EQ(sink.DispEventAdvise(source(part)), S_OK);
    const DWORD cookie = sink.m_dwEventCookie;

    application->save(part);
    part->rebuild();
    application->reload(part);
    application->close(part);

    // Closing fires 5 and 50, which have no entries.
    EXPECT_THAT(sink.handled, ElementsAre(9, 30, 20));
    EXPECT_THAT(answersTo(part->events(), cookie), ElementsAre(S_FALSE, S_OK, S_OK, S_OK, S_OK));
    EXPECT_EQ(sink.DispEventUnadvise(source(part)), S_OK);
}

TEST_F(DispEventSinks, AnAdvisedSinkCannotBeAdvisedAgainAndAFailedAdviseLeavesItUnadvised) {
    swhost::Document* part = openPart();
    PartSink sink;

    // The application fires no part events.
    EXPECT_EQ(sink.DispEventAdvise(source()), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(sink.m_dwEventCookie, ATL::notAdvisedCookie);
    EXPECT_EQ(sink.DispEventAdvise(nullptr), E_INVALIDARG);

    ASSERT_EQ(sink.DispEventAdvise(source(part)), S_OK);
    const DWORD cookie = sink.m_dwEventCookie;
    EXPECT_EQ(TestSupport::classLibraryFailureOf([&] { sink.DispEventAdvise(source(part)); }),
              E_FAIL);
    EXPECT_EQ(sink.m_dwEventCookie, cookie);
    EXPECT_EQ(part->events().point(DIID_DPartDocEvents)->sinks().size(), 1u);
    EXPECT_EQ(sink.DispEventUnadvise(source(part)), S_OK);
}

TEST_F(DispEventSinks, UnadvisingWithACookieTheSourceDoesNotKnowFailsAndLeavesTheSinkUnadvised) {
    swhost::Document* part = openPart();
    PartSink sink;
    EXPECT_EQ(sink.DispEventUnadvise(source(part)), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(sink.m_dwEventCookie, ATL::notAdvisedCookie);

    ASSERT_EQ(sink.DispEventAdvise(source(part)), S_OK);
    EXPECT_EQ(sink.DispEventUnadvise(source(part)), S_OK);
    EXPECT_EQ(sink.DispEventUnadvise(source(part)), CONNECT_E_NOCONNECTION);
    // Unadvised from the application, which never had it.
    ASSERT_EQ(sink.DispEventAdvise(source(part)), S_OK);
    const DWORD cookie = sink.m_dwEventCookie;
    EXPECT_EQ(sink.DispEventUnadvise(source(), &DIID_DSldWorksEvents), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(sink.m_dwEventCookie, ATL::notAdvisedCookie);
    // The part still holds the sink.
    EXPECT_EQ(part->events().point(DIID_DPartDocEvents)->Unadvise(cookie), S_OK);
}

TEST_F(DispEventSinks, TheSinkAsTheSourceHoldsItAnswersOnlyItsInterfacesAndChecksTheArguments) {
    swhost::Document* part = openPart();
    PartSink sink;
    ASSERT_EQ(sink.DispEventAdvise(source(part)), S_OK);
    const CComPtr<IDispatch> held = heldSink(part);
    ASSERT_TRUE(held);

    CComPtr<IUnknown> unknown;
    EXPECT_EQ(held.QueryInterface(&unknown), S_OK);
    EXPECT_EQ(unknown.p, static_cast<IUnknown*>(held.p));
    void* other = nullptr;
    EXPECT_EQ(held->QueryInterface(DIID_DAssemblyDocEvents, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);

    VARIANT argument;
    VariantInit(&argument);
    argument.vt = VT_I4;
    DISPPARAMS one{&argument, nullptr, 1, 0};
    EXPECT_EQ(held->Invoke(9, IID_NULL, 0, DISPATCH_METHOD, &one, nullptr, nullptr, nullptr),
              DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(held->Invoke(9, IID_NULL, 0, DISPATCH_METHOD, nullptr, nullptr, nullptr, nullptr),
              S_FALSE);
    EXPECT_EQ(held->Invoke(77, IID_NULL, 0, DISPATCH_METHOD, nullptr, nullptr, nullptr, nullptr),
              S_OK);
    EXPECT_THAT(sink.handled, ElementsAre(9));
    EXPECT_EQ(sink.DispEventUnadvise(source(part)), S_OK);
}

TEST(DispEventTypeArguments, ABstrHandlerIsNotCalledWithOtherArguments) {
    ApplicationSink sink;
    VARIANT arguments[2];
    for (VARIANT& argument : arguments) {
        VariantInit(&argument);
        argument.vt = VT_BSTR;
        argument.bstrVal = SysAllocString(u"text");
    }
    const auto invoke = [&](UINT count) {
        DISPPARAMS parameters{arguments, nullptr, count, 0};
        return ATL::detail::callSinkHandler<ApplicationSink,
                                            &ApplicationSink::onDocumentLoadNotify2>(&sink,
                                                                                     parameters);
    };
    EXPECT_EQ(invoke(1), DISP_E_BADPARAMCOUNT);
    VariantClear(&arguments[0]);
    arguments[0].vt = VT_I4;
    EXPECT_EQ(invoke(2), DISP_E_TYPEMISMATCH);
    EXPECT_THAT(sink.loads, IsEmpty());
    VariantClear(&arguments[1]);
}

TEST(DispEventVersions, ASinkStartsUnadvisedWithItsLibraryAndVersionSharedByItsClass) {
    const PartSink first;
    EXPECT_EQ(first.m_libid, LIBID_SldWorks);
    EXPECT_EQ(first.m_iid, DIID_DPartDocEvents);
    EXPECT_EQ(first.m_wMajorVerNum, 14);
    EXPECT_EQ(first.m_wMinorVerNum, 0);
    EXPECT_EQ(first.m_dwEventCookie, 0xFEFEFEFEu);

    using Holder = ATL::CComTypeInfoHolder;
    const Holder& shared = PartSink::_tih;
    EXPECT_EQ(*shared.m_plibid, LIBID_SldWorks);
    EXPECT_EQ(*shared.m_pguid, DIID_DPartDocEvents);
    EXPECT_EQ(shared.m_wMajor, 14);
    EXPECT_EQ(shared.m_wMinor, 0);
    EXPECT_NE(&PartSink::_tih, &ApplicationSink::_tih);
}

} // namespace
