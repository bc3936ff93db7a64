/*
 * Checks how the session counts the references to its objects and how long both live. The fixture
 * asks the object cache for select data under a key made from an address, so the same address
 * stands for the same object. The tests hold and release these objects through smart pointers and
 * compare the ledger, the object state and the session's lifetime before and after.
 */
#include "objects/SelectData.h"

#include <atl/ComPtr.h>

#include <gtest/gtest.h>

using namespace swhost;

namespace {

class HostLedger : public ::testing::Test {
protected:
    // The two integers of the fixture serve by their addresses alone, their values are never read.
    // The raw pointer returned brings no reference for the caller, who must put it in a smart
    // pointer.
    SelectData* canonicalFor(const void* object) {
        return canonicalObject<SelectData>(session, ObjectCache::keyOf(object, {}));
    }

    std::shared_ptr<Session> session = std::make_shared<Session>();
    int documentObject = 0;
    int otherObject = 0;
};

} // namespace

TEST_F(HostLedger, ReportsEveryReferenceAScenarioKept) {
    const auto before = session->ledger.snapshot();
    CComPtr<SldWorks::ISelectData> kept(canonicalFor(&documentObject));
    { CComPtr<SldWorks::ISelectData> released(canonicalFor(&otherObject)); }
    EXPECT_EQ(session->ledger.liveCount(), 1u);
    // The object for the other address was already released at the end of its block, so a single
    // reference is left to report.
    EXPECT_EQ(session->ledger.changesSince(before),
              (std::vector<std::string>{"SelectData: 0 -> 1 references"}));
    kept.Release();
    EXPECT_TRUE(session->ledger.changesSince(before).empty());
    EXPECT_EQ(session->ledger.liveCount(), 0u);
}

TEST_F(HostLedger, OneCanonicalObjectWhileHeldAndAFreshOneAfterwards) {
    CComPtr<SldWorks::ISelectData> first(canonicalFor(&documentObject));
    CComPtr<SldWorks::ISelectData> again(canonicalFor(&documentObject));
    EXPECT_EQ(first, again);
    CComPtr<SldWorks::ISelectData> other(canonicalFor(&otherObject));
    EXPECT_NE(first, other);
    // The mark tells the two objects apart: 64 is set on the first, and reading 0 from the later
    // one shows that it was made anew once both references were gone. Comparing addresses would
    // prove nothing, as memory can be reused.
    first->put_Mark(64);
    first.Release();
    again.Release();
    CComPtr<SldWorks::ISelectData> fresh(canonicalFor(&documentObject));
    LONG mark = -1;
    fresh->get_Mark(&mark);
    EXPECT_EQ(mark, 0);
}

TEST_F(HostLedger, QueryInterfaceAnswersOnePointerPerInterface) {
    auto* object = canonicalFor(&documentObject);
    CComPtr<SldWorks::ISelectData> data(object);
    IUnknown* unknown = nullptr;
    IDispatch* dispatch = nullptr;
    SldWorks::ISelectionMgr* manager = nullptr;
    ASSERT_EQ(data->QueryInterface(com::iidOf<IUnknown>(), reinterpret_cast<void**>(&unknown)),
              S_OK);
    ASSERT_EQ(data->QueryInterface(com::iidOf<IDispatch>(), reinterpret_cast<void**>(&dispatch)),
              S_OK);
    EXPECT_EQ(static_cast<void*>(unknown), static_cast<void*>(dispatch));
    // The smart pointer, the IUnknown and the IDispatch answers hold one reference each, which
    // makes 3.
    EXPECT_EQ(object->references(), 3u);
    EXPECT_EQ(data->QueryInterface(com::iidOf<SldWorks::ISelectionMgr>(),
                                   reinterpret_cast<void**>(&manager)),
              E_NOINTERFACE);
    EXPECT_EQ(manager, nullptr);
    EXPECT_EQ(data->QueryInterface(com::iidOf<IUnknown>(), nullptr), E_POINTER);
    unknown->Release();
    dispatch->Release();
}

TEST_F(HostLedger, TheSessionLivesOnWhileAnyOfItsObjectsDoes) {
    CComPtr<SldWorks::ISelectData> kept(canonicalFor(&documentObject));
    const std::weak_ptr<Session> watched = session;
    // Drops the fixture's own pointer, so the kept object is what holds the session from here on.
    // The fixture's session is null afterwards and canonicalFor must not be called again in this
    // test.
    session.reset();
    ASSERT_FALSE(watched.expired());
    EXPECT_EQ(kept->put_Mark(64), S_OK);
    LONG mark = -1;
    EXPECT_EQ(kept->get_Mark(&mark), S_OK);
    EXPECT_EQ(mark, 64);
    kept.Release();
    EXPECT_TRUE(watched.expired());
}
