#include "HostApplication.h"
#include "HostValues.h"
#include "TempFolder.h"

#include <atl/ComBSTR.h>
#include <com/Stream.h>

using namespace swhost;
using TestSupport::TempFolder;

namespace {

class Storage : public TestSupport::HostApplication {
protected:
    CComPtr<IStream> request(Document* document, bool storing, HRESULT expected = S_OK) {
        CComPtr<IUnknown> answer;
        EXPECT_EQ(document->IGet3rdPartyStorage(name, storing ? 1 : 0, &answer), expected);
        CComPtr<IStream> stream;
        if (answer) {
            answer->QueryInterface(com::iidOf<IStream>(), reinterpret_cast<void**>(&stream));
        }
        return stream;
    }
    void release(Document* document) {
        VARIANT_BOOL done = VARIANT_FALSE;
        EXPECT_EQ(document->IRelease3rdPartyStorage(name, &done), S_OK);
    }
    static std::string readAll(IStream* stream) {
        std::string bytes(64, '\0');
        ULONG read = 0;
        EXPECT_EQ(stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read), S_OK);
        bytes.resize(read);
        return bytes;
    }

    CComBSTR name{"ToolPathPluginStorage"};
    TempFolder folder;
};

} // namespace

TEST_F(Storage, WrittenStreamIsSavedWithTheDocumentAndReadAfterReopening) {
    Document* part = open("part-with-sketch.json");
    {
        const auto stream = request(part, true);
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(readAll(stream), "");
        ULONG written = 0;
        ASSERT_EQ(stream->Write("toolpath", 8, &written), S_OK);
    }
    release(part);
    const std::string saved = folder.file("saved.json");
    application->save(part, saved);
    application->close(part);

    Document* reopened = application->open(saved);
    const auto stream = request(reopened, false);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(readAll(stream), "toolpath");
    release(reopened);
}

TEST_F(Storage, ReadingWhatWasNeverStoredAnswersFalseAndRequestsAndReleasesAreCounted) {
    Document* assembly = open("assembly-with-component.json");
    EXPECT_EQ(request(assembly, false, S_FALSE), nullptr);
    release(assembly);
    request(assembly, true);
    request(assembly, true);
    release(assembly);
    EXPECT_EQ(assembly->state().storageRequests("ToolPathPluginStorage"), 3);
    EXPECT_EQ(assembly->state().storageReleases("ToolPathPluginStorage"), 2);
    EXPECT_EQ(assembly->state().storageRequests("Other"), 0);
}

TEST_F(Storage, AStreamForStoringStartsEmptyAndReplacesTheOldContent) {
    Document* part = open("part-with-sketch.json");
    EXPECT_EQ(readAll(request(part, false)), std::string("\x00\x01\xff\x80", 4));
    release(part);
    request(part, true);
    release(part);
    EXPECT_TRUE(part->model().storage.at("ToolPathPluginStorage").empty());
}

TEST_F(Storage, InjectedFailureStillCountsTheRequest) {
    Document* part = open("part-with-sketch.json");
    session().faults.inject("IModelDoc2::IGet3rdPartyStorage", Fault::nullObject());
    const auto before = session().ledger.snapshot();
    EXPECT_EQ(request(part, false), nullptr);
    EXPECT_EQ(part->state().storageRequests("ToolPathPluginStorage"), 1);
    EXPECT_TRUE(session().ledger.changesSince(before).empty());
}

TEST_F(Storage, AStoringRequestAnsweredWithoutSuccessNeverReplacesTheStream) {
    Document* part = open("part-with-sketch.json");
    const auto stored = part->model().storage.at("ToolPathPluginStorage");
    for (HRESULT answer : {E_FAIL, S_FALSE}) {
        session().faults.inject("IModelDoc2::IGet3rdPartyStorage", Fault::failure(answer));
        const auto stream = request(part, true, answer);
        ULONG written = 0;
        if (stream) {
            stream->Write("lost", 4, &written);
        }
        release(part);
        EXPECT_EQ(part->model().storage.at("ToolPathPluginStorage"), stored);
    }
}
