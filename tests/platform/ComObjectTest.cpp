#include <atl/ComMap.h>
#include <atl/ComObject.h>
#include <atl/ComPtr.h>
#include <atl/DispatchImpl.h>
#include <atl/Module.h>
#include <mfc/Exceptions.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct IFirst : public IUnknown {
    virtual int first() = 0;

protected:
    ~IFirst() = default;
};
struct ISecond : public IUnknown {
    virtual int second() = 0;

protected:
    ~ISecond() = default;
};

} // namespace

COM_INTERFACE_IID(IFirst, "6B0E2C41-3A5D-4F7E-9C18-2D4B6A8E0F13");
COM_INTERFACE_IID(ISecond, "6B0E2C42-3A5D-4F7E-9C18-2D4B6A8E0F13");

namespace {

constexpr IID alias = com::makeGuid("6B0E2C43-3A5D-4F7E-9C18-2D4B6A8E0F13");

std::vector<std::string> events;

template <class ThreadModel>
class Sample : public ATL::CComObjectRootEx<ThreadModel>,
               public ATL::IDispatchImpl<IDispatch>,
               public IFirst,
               public ISecond {
public:
    BEGIN_COM_MAP(Sample)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(IFirst)
    COM_INTERFACE_ENTRY(ISecond)
    COM_INTERFACE_ENTRY_IID(alias, ISecond)
    END_COM_MAP()

    virtual ~Sample() = default;

    HRESULT FinalConstruct() {
        events.push_back("FinalConstruct");
        return constructAnswer;
    }
    void FinalRelease() { events.push_back("FinalRelease"); }

    int first() override { return 1; }
    int second() override { return 2; }

    static inline HRESULT constructAnswer = S_OK;
};

using SingleThreaded = Sample<ATL::CComSingleThreadModel>;
using MultiThreaded = Sample<ATL::CComMultiThreadModel>;

// Reaches IUnknown through IDispatch, as an object whose first entry is not the one to use.
class ThroughDispatch : public ATL::CComObjectRootEx<ATL::CComSingleThreadModel>,
                        public ATL::IDispatchImpl<IDispatch>,
                        public IFirst {
public:
    BEGIN_COM_MAP(ThroughDispatch)
    COM_INTERFACE_ENTRY2(IUnknown, IDispatch)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(IFirst)
    END_COM_MAP()

    virtual ~ThroughDispatch() = default;
    int first() override { return 1; }
};

class ComObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        SingleThreaded::constructAnswer = S_OK;
    }

    template <class Base> ATL::CComObject<Base>* create() {
        ATL::CComObject<Base>* made = nullptr;
        EXPECT_EQ(ATL::CComObject<Base>::CreateInstance(&made), S_OK);
        return made;
    }

    ATL::CAtlModule module;
};

TEST_F(ComObjectTest, TheMapAnswersEachEntryWithOneReferenceAndIUnknownThroughTheFirst) {
    ATL::CComObject<SingleThreaded>* object = create<SingleThreaded>();
    object->AddRef();
    IDispatch* const dispatch = object;

    struct Row {
        const IID& iid;
        void* expected;
    };
    const Row rows[] = {
        {com::iidOf<IUnknown>(), dispatch},
        {com::iidOf<IDispatch>(), dispatch},
        {com::iidOf<IFirst>(), static_cast<IFirst*>(object)},
        {com::iidOf<ISecond>(), static_cast<ISecond*>(object)},
        {alias, static_cast<ISecond*>(object)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(com::toString(row.iid));
        void* answered = nullptr;
        ASSERT_EQ(object->QueryInterface(row.iid, &answered), S_OK);
        EXPECT_EQ(answered, row.expected);
        EXPECT_EQ(static_cast<IUnknown*>(answered)->Release(), 1u)
            << "the query added exactly one reference";
    }
    EXPECT_EQ(object->GetUnknown(), static_cast<IUnknown*>(dispatch));
    EXPECT_EQ(object->Release(), 0u);
}

TEST_F(ComObjectTest, AnUnknownInterfaceOrANullResultIsRefusedWithoutAReference) {
    ATL::CComObject<SingleThreaded>* object = create<SingleThreaded>();
    object->AddRef();
    void* answered = &answered;
    EXPECT_EQ(
        object->QueryInterface(com::makeGuid("6B0E2C44-3A5D-4F7E-9C18-2D4B6A8E0F13"), &answered),
        E_NOINTERFACE);
    EXPECT_EQ(answered, nullptr);
    EXPECT_EQ(object->QueryInterface(com::iidOf<IFirst>(), nullptr), E_POINTER);
    EXPECT_EQ(object->Release(), 0u);
}

TEST_F(ComObjectTest, AnEntryReachedThroughAnotherBaseAnswersIUnknown) {
    CComPtr<ATL::CComObject<ThroughDispatch>> object(create<ThroughDispatch>());
    CComPtr<IUnknown> unknown;
    ASSERT_EQ(object->QueryInterface(com::iidOf<IUnknown>(), reinterpret_cast<void**>(&unknown)),
              S_OK);
    EXPECT_EQ(unknown.p, static_cast<IUnknown*>(static_cast<IDispatch*>(object)));
}

TEST_F(ComObjectTest, AnObjectLocksTheModuleFromCreationUntilItsLastReleaseDeletesIt) {
    ATL::CComObject<SingleThreaded>* object = create<SingleThreaded>();
    EXPECT_EQ(module.GetLockCount(), 1);
    EXPECT_EQ(object->AddRef(), 1u) << "a new object has no references";
    EXPECT_EQ(object->AddRef(), 2u);
    EXPECT_EQ(object->Release(), 1u);
    EXPECT_EQ(module.GetLockCount(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"FinalConstruct"}));
    EXPECT_EQ(object->Release(), 0u);
    EXPECT_EQ(module.GetLockCount(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"FinalConstruct", "FinalRelease"}));
}

TEST_F(ComObjectTest, TheInterlockedCountCountsLikeThePlainOne) {
    ATL::CComObject<MultiThreaded>* object = create<MultiThreaded>();
    EXPECT_EQ(object->AddRef(), 1u);
    EXPECT_EQ(object->AddRef(), 2u);
    EXPECT_EQ(object->Release(), 1u);
    EXPECT_EQ(object->Release(), 0u);
    EXPECT_EQ(module.GetLockCount(), 0);
}

TEST_F(ComObjectTest, AFailingFinalConstructDestroysTheObjectAndAnswersItsCode) {
    SingleThreaded::constructAnswer = E_ACCESSDENIED;
    auto* object = reinterpret_cast<ATL::CComObject<SingleThreaded>*>(&events);
    EXPECT_EQ(ATL::CComObject<SingleThreaded>::CreateInstance(&object), E_ACCESSDENIED);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(module.GetLockCount(), 0);
    EXPECT_EQ(ATL::CComObject<SingleThreaded>::CreateInstance(nullptr), E_POINTER);
}

TEST_F(ComObjectTest, ModuleLocksCountUpAndDown) {
    EXPECT_EQ(module.Lock(), 1);
    EXPECT_EQ(module.Lock(), 2);
    EXPECT_EQ(module.Unlock(), 1);
    EXPECT_EQ(module.GetLockCount(), 1);
    module.Unlock();
}

TEST(ComObjectWithoutModule, CreationFailsWithTheClassLibrarysFailure) {
    ATL::CComObject<SingleThreaded>* object = nullptr;
    try {
        ATL::CComObject<SingleThreaded>::CreateInstance(&object);
        ADD_FAILURE() << "created without a module";
    } catch (const COleException& failure) {
        EXPECT_EQ(failure.m_sc, E_FAIL);
    }
    EXPECT_EQ(object, nullptr);
}

TEST_F(ComObjectTest, TheGenericDispatchKnowsNoNamesAndNoMembers) {
    CComPtr<ATL::CComObject<SingleThreaded>> object(create<SingleThreaded>());
    IDispatch* dispatch = object;
    OLECHAR name[] = u"first";
    LPOLESTR names[] = {name};
    DISPID id = 0;
    EXPECT_EQ(dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id),
              DISP_E_UNKNOWNNAME);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    EXPECT_EQ(dispatch->Invoke(1, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, nullptr,
                               nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);
    UINT count = 7;
    EXPECT_EQ(dispatch->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u);
}

} // namespace
