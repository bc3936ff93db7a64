/*
 * Checks the layout of VARIANT and what VariantClear and VariantCopy do with the contents.
 * Variants are filled by hand, by setting vt and the matching member, so a test must take the
 * reference or allocate the string that the variant will later give back. Ownership shows in an
 * object's reference count, in pointers that differ after a copy, and in the LeakCheck fixture
 * that all the tests run on.
 */
#include "LeakCheck.h"
#include "TestComObject.h"

#include <com/Bstr.h>
#include <com/Variant.h>

namespace {

using CountedDispatch = TestSupport::CountedObject<IDispatch>;
using Variant = PlatformTest::LeakCheck;

// The type and three reserved words take 4 * 2 = 8 bytes, so the value starts at 8 and the whole
// is 16.
TEST_F(Variant, LayoutIsTypeThreeReservedWordsAndAnEightByteValue) {
    EXPECT_EQ(offsetof(VARIANT, vt), 0u);
    EXPECT_EQ(offsetof(VARIANT, lVal), 8u);
    EXPECT_EQ(sizeof(VARIANT), 16u);
}

TEST_F(Variant, ClearFreesWhatTheVariantOwns) {
    CountedDispatch object;
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_DISPATCH;
    v.pdispVal = &object;
    // This reference stands for the variant's own; VariantClear gives it back and the count
    // returns to zero.
    object.AddRef();
    EXPECT_EQ(VariantClear(&v), S_OK);
    EXPECT_EQ(object.references, 0u);
    EXPECT_EQ(v.vt, VT_EMPTY);

    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(u"owned");
    EXPECT_EQ(VariantClear(&v), S_OK);

    v.vt = VT_ARRAY | VT_R8;
    v.parray = SafeArrayCreateVector(VT_R8, 0, 3);
    EXPECT_EQ(VariantClear(&v), S_OK);
}

// A failed clear keeps the type and the array, so the same variant can be cleared again after the
// unlock. Emptying it at the first attempt would lose the array.
TEST_F(Variant, ClearLeavesALockedArrayInPlace) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_ARRAY | VT_I4;
    v.parray = SafeArrayCreateVector(VT_I4, 0, 1);
    SafeArrayLock(v.parray);
    EXPECT_EQ(VariantClear(&v), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(v.vt, VT_ARRAY | VT_I4);
    SafeArrayUnlock(v.parray);
    EXPECT_EQ(VariantClear(&v), S_OK);
}

// A copy takes over the pointer alone, and clearing either variant leaves the local variable
// untouched.
TEST_F(Variant, ByReferenceContentsAreNotFreed) {
    LONG value = 7;
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BYREF | VT_I4;
    v.byref = &value;
    VARIANT copy;
    VariantInit(&copy);
    EXPECT_EQ(VariantCopy(&copy, &v), S_OK);
    EXPECT_EQ(copy.byref, &value);
    EXPECT_EQ(VariantClear(&v), S_OK);
    EXPECT_EQ(VariantClear(&copy), S_OK);
}

TEST_F(Variant, CopyIsDeep) {
    CountedDispatch object;
    VARIANT source;
    VariantInit(&source);
    source.vt = VT_DISPATCH;
    source.pdispVal = &object;
    object.AddRef();
    VARIANT copy;
    VariantInit(&copy);
    EXPECT_EQ(VariantCopy(&copy, &source), S_OK);
    EXPECT_EQ(object.references, 2u);
    VariantClear(&copy);
    VariantClear(&source);
    EXPECT_EQ(object.references, 0u);

    // The null in the middle shows that the copy goes by the stored length: counting up to a
    // terminator would give 1, not 3.
    const OLECHAR text[] = {u'a', 0, u'b'};
    source.vt = VT_BSTR;
    source.bstrVal = SysAllocStringLen(text, 3);
    EXPECT_EQ(VariantCopy(&copy, &source), S_OK);
    EXPECT_NE(copy.bstrVal, source.bstrVal);
    EXPECT_EQ(SysStringLen(copy.bstrVal), 3u);

    VARIANT array;
    VariantInit(&array);
    array.vt = VT_ARRAY | VT_UI1;
    array.parray = SafeArrayCreateVector(VT_UI1, 0, 2);
    // The destination's old string goes before the copy arrives.
    EXPECT_EQ(VariantCopy(&copy, &array), S_OK);
    EXPECT_NE(copy.parray, array.parray);
    EXPECT_EQ(copy.vt, VT_ARRAY | VT_UI1);
    VariantClear(&array);
    VariantClear(&copy);
    VariantClear(&source);
}

TEST_F(Variant, FailedCopyLeavesTheDestinationEmpty) {
    VARIANT source;
    VariantInit(&source);
    source.vt = VT_BSTR;
    source.bstrVal = SysAllocString(u"text");
    VARIANT dest;
    VariantInit(&dest);
    // An integer with nothing to free, so the VT_EMPTY below can only mean that the destination
    // was cleared although the copy failed.
    dest.vt = VT_I4;
    com::test::failNextBstrAllocation();
    EXPECT_EQ(VariantCopy(&dest, &source), E_OUTOFMEMORY);
    EXPECT_EQ(dest.vt, VT_EMPTY);
    VariantClear(&source);
}

} // namespace
