#include "ClassLibraryFailure.h"
#include "LeakCheck.h"
#include "TestComObject.h"

#include <atl/ComSafeArray.h>

namespace {

using TestSupport::classLibraryFailureOf;
using CountedDispatch = TestSupport::CountedObject<IDispatch>;
using ComSafeArray = PlatformTest::LeakCheck;

TEST_F(ComSafeArray, CreatedArrayIsLockedUntilDestroyed) {
    const long arrays = com::test::liveSafeArrays();
    {
        CComSafeArray<double> array;
        array.Create(3);
        EXPECT_EQ(array.m_psa->cLocks, 1u);
        EXPECT_EQ(array.GetCount(), 3u);
        array.SetAt(2, 1.5);
        EXPECT_EQ(array.GetAt(2), 1.5);
        EXPECT_EQ(com::test::liveSafeArrays(), arrays + 1);
    }
    EXPECT_EQ(com::test::liveSafeArrays(), arrays);
}

TEST_F(ComSafeArray, CreateFailuresAreClassLibraryFailures) {
    com::test::failNextSafeArrayCall(com::test::SafeArrayCall::Create, E_FAIL);
    EXPECT_EQ(classLibraryFailureOf([] { CComSafeArray<int>().Create(2); }), E_OUTOFMEMORY);
    com::test::failNextSafeArrayCall(com::test::SafeArrayCall::Lock, E_UNEXPECTED);
    EXPECT_EQ(classLibraryFailureOf([] { CComSafeArray<int>().Create(2); }), E_UNEXPECTED);
}

TEST_F(ComSafeArray, AttachChecksTheActualElementTypeAndDetachKeepsTheArray) {
    SAFEARRAY* objects = SafeArrayCreateVector(VT_DISPATCH, 0, 1);
    {
        CComSafeArray<IDispatch*> array;
        EXPECT_EQ(array.Attach(objects), S_OK);
        EXPECT_EQ(objects->cLocks, 1u);
        EXPECT_EQ(array.Detach(), objects);
        EXPECT_EQ(objects->cLocks, 0u);
    }
    EXPECT_EQ(classLibraryFailureOf([&] { CComSafeArray<double>().Attach(objects); }),
              E_INVALIDARG);
    // Without FADF_HAVEIID the array reports VT_DISPATCH through its flag.
    objects->fFeatures = FADF_DISPATCH;
    EXPECT_EQ(classLibraryFailureOf([&] {
                  CComSafeArray<IDispatch*> array;
                  array.Attach(objects);
                  array.Detach();
              }),
              S_OK);
    objects->fFeatures = FADF_HAVEIID | FADF_UNKNOWN | FADF_DISPATCH;
    EXPECT_EQ(classLibraryFailureOf([&] {
                  CComSafeArray<IDispatch*> array;
                  array.Attach(objects);
                  array.Detach();
              }),
              S_OK);
    objects->fFeatures = FADF_HAVEIID | FADF_UNKNOWN;
    EXPECT_EQ(classLibraryFailureOf([&] { CComSafeArray<IDispatch*>().Attach(objects); }),
              E_INVALIDARG);
    objects->fFeatures = FADF_HAVEIID | FADF_DISPATCH;
    EXPECT_EQ(CComSafeArray<int>().Attach(nullptr), E_INVALIDARG);
    EXPECT_EQ(objects->cLocks, 0u);
    SafeArrayDestroy(objects);
}

TEST_F(ComSafeArray, FailedLockOnAttachLeavesTheArrayToItsOwner) {
    SAFEARRAY* numbers = SafeArrayCreateVector(VT_R8, 0, 1);
    com::test::failNextSafeArrayCall(com::test::SafeArrayCall::Lock, E_UNEXPECTED);
    EXPECT_EQ(classLibraryFailureOf([&] { CComSafeArray<double>().Attach(numbers); }),
              E_UNEXPECTED);
    EXPECT_EQ(SafeArrayDestroy(numbers), S_OK);
}

TEST_F(ComSafeArray, GetAtChecksTheIndexAgainstTheBoundsOfTheArray) {
    SAFEARRAY* numbers = SafeArrayCreateVector(VT_R8, 1, 3);
    static_cast<double*>(numbers->pvData)[0] = 7.0;
    CComSafeArray<double> array;
    array.Attach(numbers);
    EXPECT_EQ(array.GetAt(1), 7.0);
    EXPECT_EQ(classLibraryFailureOf([&] { array.GetAt(0); }), E_INVALIDARG);
    EXPECT_EQ(classLibraryFailureOf([&] { array.GetAt(4); }), E_INVALIDARG);
    // The bounds are read again on every access.
    numbers->rgsabound[0].lLbound = 0;
    EXPECT_EQ(array.GetAt(0), 7.0);
    EXPECT_EQ(classLibraryFailureOf([&] { array.SetAt(3, 1.0); }), E_INVALIDARG);
    com::test::failNextSafeArrayCall(com::test::SafeArrayCall::Bounds, DISP_E_BADINDEX);
    EXPECT_EQ(classLibraryFailureOf([&] { array.GetAt(0); }), DISP_E_BADINDEX);
    array.Detach();
    SafeArrayDestroy(numbers);
}

TEST_F(ComSafeArray, InterfaceElementsHoldTheirReferences) {
    CountedDispatch first;
    CountedDispatch second;
    {
        CComSafeArray<IDispatch*> array;
        array.Create(1);
        array.SetAt(0, &first);
        EXPECT_EQ(first.references, 1u);
        array.SetAt(0, &second);
        EXPECT_EQ(first.references, 0u);
        EXPECT_EQ(array.GetAt(0), &second);
    }
    EXPECT_EQ(second.references, 0u);
}

TEST_F(ComSafeArray, CopyConstructionChecksTheTypeAndCopies) {
    SAFEARRAY* bytes = SafeArrayCreateVector(VT_UI1, 0, 2);
    static_cast<BYTE*>(bytes->pvData)[1] = 9;
    {
        const CComSafeArray<BYTE> copy(bytes);
        EXPECT_NE(copy.m_psa, bytes);
        EXPECT_EQ(copy.GetAt(1), 9);
    }
    EXPECT_EQ(classLibraryFailureOf([&] { CComSafeArray<int>{bytes}; }), E_INVALIDARG);
    EXPECT_EQ(bytes->cLocks, 0u);
    SafeArrayDestroy(bytes);
}

} // namespace
