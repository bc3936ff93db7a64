/*
 * Checks the SAFEARRAY functions of the com library through their public calls and through the
 * descriptor's own fields. The tests build a small array, read back its flags, bounds, locks or
 * elements, and destroy it before they end, since they run on the LeakCheck fixture. Elements that
 * own something, such as interface pointers, strings and variants, are watched through a
 * reference-counted object whose count tells who still holds it. Failures are provoked with the
 * hooks in com::test, which must be armed right before the call they are meant for.
 */
#include "LeakCheck.h"
#include "TestComObject.h"

#include <com/Bstr.h>
#include <com/SafeArray.h>
#include <com/Variant.h>

namespace {

using CountedDispatch = TestSupport::CountedObject<IDispatch>;
using SafeArray = PlatformTest::LeakCheck;

// One creation type with the exact fFeatures value it must give and the type the array then
// reports. The last two differ from each other only for VT_DISPATCH.
struct FlagCase {
    VARTYPE created;
    USHORT features;
    VARTYPE reported;
};

// TEST_P needs a fixture that also carries the parameter interface, so the plain alias above
// cannot serve here.
class SafeArrayFlags : public PlatformTest::LeakCheck,
                       public ::testing::WithParamInterface<FlagCase> {};

// Interface arrays keep an IID instead of a type, so a dispatch array reports VT_UNKNOWN.
TEST_P(SafeArrayFlags, CreationSetsTheFlagsAndGetVartypeReportsInItsOrder) {
    const FlagCase c = GetParam();
    SAFEARRAY* psa = SafeArrayCreateVector(c.created, 0, 2);
    ASSERT_NE(psa, nullptr);
    // The flags are compared whole, not masked, so an extra flag set at creation fails the case as
    // well.
    EXPECT_EQ(psa->fFeatures, c.features);
    VARTYPE vt = VT_EMPTY;
    EXPECT_EQ(SafeArrayGetVartype(psa, &vt), S_OK);
    EXPECT_EQ(vt, c.reported);
    EXPECT_EQ(SafeArrayDestroy(psa), S_OK);
}

INSTANTIATE_TEST_SUITE_P(
    ElementTypes, SafeArrayFlags,
    ::testing::Values(FlagCase{VT_R8, FADF_HAVEVARTYPE, VT_R8},
                      FlagCase{VT_UI1, FADF_HAVEVARTYPE, VT_UI1},
                      FlagCase{VT_I4, FADF_HAVEVARTYPE, VT_I4},
                      FlagCase{VT_BSTR, FADF_HAVEVARTYPE | FADF_BSTR, VT_BSTR},
                      FlagCase{VT_VARIANT, FADF_HAVEVARTYPE | FADF_VARIANT, VT_VARIANT},
                      FlagCase{VT_UNKNOWN, FADF_HAVEIID | FADF_UNKNOWN, VT_UNKNOWN},
                      FlagCase{VT_DISPATCH, FADF_HAVEIID | FADF_DISPATCH, VT_UNKNOWN}));

// Overwrites fFeatures by hand to reach answers that a created array does not give. With
// FADF_DISPATCH alone there is neither a stored type nor an IID, so the flag itself decides and
// the answer is VT_DISPATCH, where the same array as created would report VT_UNKNOWN. With no
// flags at all nothing is left to derive a type from.
TEST_F(SafeArray, VartypeFallsBackToTheFlagsWithoutTypeOrIid) {
    SAFEARRAY* psa = SafeArrayCreateVector(VT_DISPATCH, 0, 1);
    const USHORT created = psa->fFeatures;
    VARTYPE vt = VT_EMPTY;
    psa->fFeatures = FADF_DISPATCH;
    EXPECT_EQ(SafeArrayGetVartype(psa, &vt), S_OK);
    EXPECT_EQ(vt, VT_DISPATCH);
    psa->fFeatures = 0;
    EXPECT_EQ(SafeArrayGetVartype(psa, &vt), E_INVALIDARG);
    // The creation flags go back before the destroy, so that the array is torn down under the same
    // description it was built with.
    psa->fFeatures = created;
    SafeArrayDestroy(psa);
}

// The upper bound is lower + count - 1. The vector gives 1 + 3 - 1 = 3, and the empty one gives 0
// + 0 - 1 = -1, which is how a caller recognises an array without elements. Dimensions count from
// 1, so 0 and 2 are both outside a vector.
TEST_F(SafeArray, BoundsOfAVectorAndOfAnEmptyOne) {
    SAFEARRAY* psa = SafeArrayCreateVector(VT_I4, 1, 3);
    SAFEARRAY* empty = SafeArrayCreateVector(VT_R8, 0, 0);
    ASSERT_NE(empty, nullptr);
    LONG lower = 0;
    LONG upper = 0;
    EXPECT_EQ(SafeArrayGetLBound(psa, 1, &lower), S_OK);
    EXPECT_EQ(SafeArrayGetUBound(psa, 1, &upper), S_OK);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 3);
    EXPECT_EQ(SafeArrayGetUBound(empty, 1, &upper), S_OK);
    EXPECT_EQ(upper, -1);
    EXPECT_EQ(SafeArrayGetLBound(psa, 0, &lower), DISP_E_BADINDEX);
    EXPECT_EQ(SafeArrayGetUBound(psa, 2, &upper), DISP_E_BADINDEX);
    EXPECT_EQ(SafeArrayGetDim(psa), 1u);
    EXPECT_EQ(SafeArrayGetElemsize(psa), 4u);
    SafeArrayDestroy(psa);
    SafeArrayDestroy(empty);
}

TEST_F(SafeArray, DimensionsAreNumberedFirstToLast) {
    // Each bound is the element count followed by the lower bound, so the second dimension has 3
    // elements starting at 10 and ends at 10 + 3 - 1 = 12. Had the dimensions been numbered from
    // the last, dimension 2 would answer 0 and 1.
    const SAFEARRAYBOUND bounds[2] = {{2, 0}, {3, 10}};
    SAFEARRAY* psa = SafeArrayCreate(VT_I4, 2, bounds);
    LONG lower = 0;
    LONG upper = 0;
    EXPECT_EQ(SafeArrayGetLBound(psa, 2, &lower), S_OK);
    EXPECT_EQ(SafeArrayGetUBound(psa, 2, &upper), S_OK);
    EXPECT_EQ(lower, 10);
    EXPECT_EQ(upper, 12);
    SafeArrayDestroy(psa);
}

TEST_F(SafeArray, ElementAccessIsBoundsChecked) {
    SAFEARRAY* psa = SafeArrayCreateVector(VT_R8, 1, 2);
    double value = 2.5;
    // The valid indexes are 1 and 2, so these are the nearest ones outside on either side.
    for (const LONG index : {0, 3}) {
        EXPECT_EQ(SafeArrayPutElement(psa, &index, &value), DISP_E_BADINDEX) << index;
        EXPECT_EQ(SafeArrayGetElement(psa, &index, &value), DISP_E_BADINDEX) << index;
        void* element = nullptr;
        EXPECT_EQ(SafeArrayPtrOfIndex(psa, &index, &element), DISP_E_BADINDEX) << index;
    }
    const LONG last = 2;
    EXPECT_EQ(SafeArrayPutElement(psa, &last, &value), S_OK);
    double read = 0;
    EXPECT_EQ(SafeArrayGetElement(psa, &last, &read), S_OK);
    EXPECT_EQ(read, 2.5);
    // The data block starts at the lower bound, so index 2 lies at offset 2 - 1 = 1.
    EXPECT_EQ(static_cast<double*>(psa->pvData)[1], 2.5);
    SafeArrayDestroy(psa);
}

TEST_F(SafeArray, LocksAreCountedAndRefuseDestruction) {
    SAFEARRAY* psa = SafeArrayCreateVector(VT_UI1, 0, 4);
    // The live lock counter spans more than this array, so it is read first and only the
    // difference is checked.
    const long locks = com::test::liveSafeArrayLocks();
    // An unlock without a lock is refused and must not push the count below zero; the count of 2
    // further down depends on that.
    EXPECT_EQ(SafeArrayUnlock(psa), E_UNEXPECTED);
    EXPECT_EQ(SafeArrayLock(psa), S_OK);
    void* data = nullptr;
    // Access to the data counts as a lock too, so together with the plain lock above the array
    // holds two.
    EXPECT_EQ(SafeArrayAccessData(psa, &data), S_OK);
    EXPECT_EQ(data, psa->pvData);
    EXPECT_EQ(psa->cLocks, 2u);
    EXPECT_EQ(com::test::liveSafeArrayLocks(), locks + 2);
    // The refused destroy leaves the array whole, which is why both locks can still be given back
    // and the second destroy succeeds.
    EXPECT_EQ(SafeArrayDestroy(psa), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(SafeArrayUnaccessData(psa), S_OK);
    EXPECT_EQ(SafeArrayUnlock(psa), S_OK);
    EXPECT_EQ(SafeArrayDestroy(psa), S_OK);
}

TEST_F(SafeArray, ElementsAreStoredAndHandedOutAsCopies) {
    CountedDispatch object;
    SAFEARRAY* objects = SafeArrayCreateVector(VT_DISPATCH, 0, 1);
    const LONG index = 0;
    // For interface and BSTR elements the value itself is passed, not its address. The parameter
    // is a void pointer, so the cast must pick the IDispatch part before the type is lost.
    EXPECT_EQ(SafeArrayPutElement(objects, &index, static_cast<IDispatch*>(&object)), S_OK);
    EXPECT_EQ(object.references, 1u);
    IDispatch* out = nullptr;
    EXPECT_EQ(SafeArrayGetElement(objects, &index, &out), S_OK);
    EXPECT_EQ(out, &object);
    // One reference belongs to the array and one to the caller of SafeArrayGetElement, who has to
    // release it.
    EXPECT_EQ(object.references, 2u);
    out->Release();

    SAFEARRAY* strings = SafeArrayCreateVector(VT_BSTR, 0, 1);
    BSTR text = SysAllocString(u"abc");
    EXPECT_EQ(SafeArrayPutElement(strings, &index, text), S_OK);
    BSTR copy = nullptr;
    EXPECT_EQ(SafeArrayGetElement(strings, &index, &copy), S_OK);
    // A different pointer shows that the string was duplicated, so the caller's copy and the
    // original are freed separately, apart from the array's own.
    EXPECT_NE(copy, text);
    EXPECT_EQ(com::WString(copy), u"abc");
    SysFreeString(copy);
    SysFreeString(text);

    SafeArrayDestroy(strings);
    SafeArrayDestroy(objects);
    EXPECT_EQ(object.references, 0u);
}

TEST_F(SafeArray, CopyIsDeepAndKeepsTypeFlagsAndBounds) {
    CountedDispatch object;
    SAFEARRAY* original = SafeArrayCreateVector(VT_DISPATCH, 0, 2);
    const LONG index = 1;
    SafeArrayPutElement(original, &index, static_cast<IDispatch*>(&object));
    // The original is copied while locked to show that the lock count stays behind; the copy
    // starts at zero and can be destroyed at once.
    SafeArrayLock(original);
    SAFEARRAY* copy = nullptr;
    ASSERT_EQ(SafeArrayCopy(original, &copy), S_OK);
    EXPECT_NE(copy->pvData, original->pvData);
    EXPECT_EQ(copy->fFeatures, original->fFeatures);
    EXPECT_EQ(copy->cLocks, 0u);
    EXPECT_EQ(copy->rgsabound[0].cElements, 2u);
    // Each array holds its own reference to the object, and element 0 is left null in both.
    EXPECT_EQ(object.references, 2u);
    VARTYPE vt = VT_EMPTY;
    SafeArrayGetVartype(copy, &vt);
    EXPECT_EQ(vt, VT_UNKNOWN);
    SafeArrayUnlock(original);
    SafeArrayDestroy(original);
    SafeArrayDestroy(copy);
    EXPECT_EQ(object.references, 0u);
}

TEST_F(SafeArray, FailedCopyGivesBackWhatItHadCopied) {
    CountedDispatch object;
    SAFEARRAY* variants = SafeArrayCreateVector(VT_VARIANT, 0, 2);
    auto* elements = static_cast<VARIANT*>(variants->pvData);
    elements[0].vt = VT_DISPATCH;
    elements[0].pdispVal = &object;
    // Writing straight into the data block bypasses SafeArrayPutElement, so the reference the
    // array will release has to be taken by hand.
    object.AddRef();
    elements[1].vt = VT_BSTR;
    elements[1].bstrVal = SysAllocString(u"b");
    // The first element copies without allocating; the string of the second fails.
    com::test::failNextBstrAllocation();
    SAFEARRAY* copy = nullptr;
    EXPECT_EQ(SafeArrayCopy(variants, &copy), E_OUTOFMEMORY);
    EXPECT_EQ(copy, nullptr);
    // The reference taken for the copied first element was given back, leaving just the one held
    // by the original array.
    EXPECT_EQ(object.references, 1u);
    SafeArrayDestroy(variants);
    EXPECT_EQ(object.references, 0u);
}

// An armed failure is used up by the next call of its kind: the second SafeArrayGetUBound succeeds
// without any reset. Create has no result code to return, so its failure shows as a null array.
TEST_F(SafeArray, InjectedFailuresAnswerTheChosenCodeOnce) {
    using com::test::SafeArrayCall;
    SAFEARRAY* psa = SafeArrayCreateVector(VT_R8, 0, 1);
    LONG bound = 0;
    VARTYPE vt = VT_EMPTY;
    SAFEARRAY* copy = nullptr;
    com::test::failNextSafeArrayCall(SafeArrayCall::Lock, E_UNEXPECTED);
    EXPECT_EQ(SafeArrayLock(psa), E_UNEXPECTED);
    com::test::failNextSafeArrayCall(SafeArrayCall::Bounds, DISP_E_BADINDEX);
    EXPECT_EQ(SafeArrayGetUBound(psa, 1, &bound), DISP_E_BADINDEX);
    EXPECT_EQ(SafeArrayGetUBound(psa, 1, &bound), S_OK);
    com::test::failNextSafeArrayCall(SafeArrayCall::Vartype, E_FAIL);
    EXPECT_EQ(SafeArrayGetVartype(psa, &vt), E_FAIL);
    com::test::failNextSafeArrayCall(SafeArrayCall::Copy, E_OUTOFMEMORY);
    EXPECT_EQ(SafeArrayCopy(psa, &copy), E_OUTOFMEMORY);
    com::test::failNextSafeArrayCall(SafeArrayCall::Create, E_OUTOFMEMORY);
    EXPECT_EQ(SafeArrayCreateVector(VT_R8, 0, 1), nullptr);
    // The failed lock did not count, so the array can be destroyed without an unlock.
    EXPECT_EQ(psa->cLocks, 0u);
    SafeArrayDestroy(psa);
}

TEST_F(SafeArray, UnstorableElementTypesAreRefused) {
    EXPECT_EQ(SafeArrayCreateVector(VT_EMPTY, 0, 1), nullptr);
    EXPECT_EQ(SafeArrayCreateVector(VT_NULL, 0, 1), nullptr);
    EXPECT_EQ(SafeArrayCreate(VT_I4, 0, nullptr), nullptr);
}

} // namespace
