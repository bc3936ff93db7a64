#include <atl/ComPtr.h>
#include <gsl/gsl>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Counted : public IUnknown {
    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (riid != com::iidOf<IUnknown>()) {
            *ppv = nullptr;
            return E_NOINTERFACE;
        }
        *ppv = this;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++count; }
    ULONG Release() override { return --count; }
    ULONG count = 0;
};

TEST(CComPtr, HoldsOneReferenceForItsLifetime) {
    Counted object;
    {
        CComPtr<IUnknown> a(&object);
        CComPtr<IUnknown> b = a;
        EXPECT_EQ(object.count, 2u);
        CComPtr<IUnknown> c = std::move(b);
        EXPECT_EQ(object.count, 2u);
        EXPECT_TRUE(b == nullptr);
        EXPECT_TRUE(a.IsEqualObject(&object));
    }
    EXPECT_EQ(object.count, 0u);
}

TEST(CComPtr, UsingAnEmptyPointerIsAClassLibraryFailure) {
    CComPtr<IUnknown> empty;
    try {
        empty->AddRef();
        FAIL();
    } catch (const COleException& e) {
        EXPECT_EQ(e.m_sc, E_FAIL);
    }
    Counted object;
    CComPtr<IUnknown> full(&object);
    EXPECT_THROW(static_cast<void>(&full), COleException);
}

TEST(CComPtr, CanBeHeldAsNotNull) {
    Counted object;
    {
        gsl::not_null<CComPtr<IUnknown>> held{CComPtr<IUnknown>(&object)};
        EXPECT_EQ(object.count, 1u);
        EXPECT_EQ(held->AddRef(), 2u);
        held->Release();
    }
    EXPECT_EQ(object.count, 0u);
    EXPECT_THROW(gsl::not_null<CComPtr<IUnknown>>(CComPtr<IUnknown>()), gsl::fail_fast);
}

TEST(CComPtr, MovesInsideContainersDespiteItsAddressOperator) {
    Counted a;
    Counted b;
    std::vector<CComPtr<IUnknown>> held{CComPtr<IUnknown>(&a), CComPtr<IUnknown>(&b)};
    held.erase(held.begin());
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held.front().p, &b);
    EXPECT_EQ(a.count, 0u);
    EXPECT_EQ(b.count, 1u);
}

} // namespace
