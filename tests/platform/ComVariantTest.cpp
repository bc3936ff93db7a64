#include "ClassLibraryFailure.h"
#include "LeakCheck.h"
#include "TestComObject.h"

#include <atl/ComVariant.h>

namespace {

using TestSupport::classLibraryFailureOf;
using CountedDispatch = TestSupport::CountedObject<IDispatch>;
using ComVariant = PlatformTest::LeakCheck;

TEST_F(ComVariant, ScalarsGetTheirTypes) {
    EXPECT_EQ(CComVariant().vt, VT_EMPTY);
    const CComVariant yes(true);
    EXPECT_EQ(yes.vt, VT_BOOL);
    EXPECT_EQ(yes.boolVal, VARIANT_TRUE);
    EXPECT_EQ(CComVariant(false).boolVal, VARIANT_FALSE);
    const CComVariant number(42);
    EXPECT_EQ(number.vt, VT_I4);
    EXPECT_EQ(number.lVal, 42);
    const CComVariant real(0.5);
    EXPECT_EQ(real.vt, VT_R8);
    EXPECT_EQ(real.dblVal, 0.5);
    const CComVariant text(u"abc");
    EXPECT_EQ(text.vt, VT_BSTR);
    EXPECT_EQ(SysStringLen(text.bstrVal), 3u);
}

TEST_F(ComVariant, InterfacesHoldOneReference) {
    CountedDispatch object;
    {
        const CComVariant asDispatch(static_cast<IDispatch*>(&object));
        EXPECT_EQ(asDispatch.vt, VT_DISPATCH);
        const CComVariant asUnknown(static_cast<IUnknown*>(&object));
        EXPECT_EQ(asUnknown.vt, VT_UNKNOWN);
        const CComVariant copy(asDispatch);
        EXPECT_EQ(object.references, 3u);
    }
    EXPECT_EQ(object.references, 0u);
}

TEST_F(ComVariant, FromAnArrayOwnsACopyTypedWithTheActualElementType) {
    SAFEARRAY* objects = SafeArrayCreateVector(VT_DISPATCH, 0, 1);
    SAFEARRAY* numbers = SafeArrayCreateVector(VT_R8, 0, 2);
    {
        const CComVariant dispatchArray(objects);
        EXPECT_EQ(dispatchArray.vt, VT_ARRAY | VT_DISPATCH);
        EXPECT_NE(dispatchArray.parray, objects);
        const CComVariant numberArray(numbers);
        EXPECT_EQ(numberArray.vt, VT_ARRAY | VT_R8);
    }
    objects->fFeatures = FADF_HAVEIID;
    EXPECT_EQ(CComVariant(objects).vt, VT_ARRAY | VT_UNKNOWN);
    objects->fFeatures = FADF_HAVEIID | FADF_DISPATCH;
    SafeArrayDestroy(objects);
    SafeArrayDestroy(numbers);
}

TEST_F(ComVariant, FailedArrayCopyIsAClassLibraryFailure) {
    SAFEARRAY* numbers = SafeArrayCreateVector(VT_R8, 0, 2);
    com::test::failNextSafeArrayCall(com::test::SafeArrayCall::Copy, E_OUTOFMEMORY);
    EXPECT_EQ(classLibraryFailureOf([&] { CComVariant{numbers}; }), E_OUTOFMEMORY);
    com::test::failNextSafeArrayCall(com::test::SafeArrayCall::Vartype, E_UNEXPECTED);
    EXPECT_EQ(classLibraryFailureOf([&] { CComVariant{numbers}; }), E_UNEXPECTED);
    SafeArrayDestroy(numbers);
}

TEST_F(ComVariant, DetachMovesTheContentsOut) {
    CComVariant text(u"moved");
    VARIANT out;
    VariantInit(&out);
    out.vt = VT_BSTR;
    out.bstrVal = SysAllocString(u"replaced");
    EXPECT_EQ(text.Detach(&out), S_OK);
    EXPECT_EQ(text.vt, VT_EMPTY);
    EXPECT_EQ(com::WString(out.bstrVal), u"moved");
    VariantClear(&out);
}

TEST_F(ComVariant, CopyAndClearReportTheirCodes) {
    CComVariant v(1);
    const CComVariant text(u"copied");
    EXPECT_EQ(v.Copy(&text), S_OK);
    EXPECT_EQ(v.vt, VT_BSTR);
    EXPECT_NE(v.bstrVal, text.bstrVal);
    com::test::failNextBstrAllocation();
    EXPECT_EQ(v.Copy(&text), E_OUTOFMEMORY);
    EXPECT_EQ(v.Clear(), S_OK);
    EXPECT_EQ(v.vt, VT_EMPTY);
}

} // namespace
