/*
 * Checks the conversion of SAFEARRAYs inside VARIANTs to vectors and back, together with small
 * helpers for empty VARIANTs and booleans. The fixture builds input arrays owned by CComVariants
 * and compares the number of live arrays and locks before and after each test, so a leak fails
 * even a test that expects an exception. Hooks make chosen array calls fail, and reference counts
 * on stack objects show who holds an element: one reference for the array, one more for a vector
 * made from it.
 */
#include "utils/VariantConversion.h"
#include "utils/Exceptions.h"

#include "ClassLibraryFailure.h"
#include "TestComObject.h"
#include "ThrownText.h"

#include <com/TestHooks.h>
#include <sldworks/SldWorks.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using com::test::SafeArrayCall;

using TestSupport::CountedObject;

using Plain = CountedObject<IDispatch>;

class Contour : public CountedObject<SldWorks::ISketchContour> {
public:
    HRESULT IsClosed(VARIANT_BOOL*) override { return E_NOTIMPL; }
};

class Tab : public CountedObject<SldWorks::ICommandTab> {
public:
    HRESULT AddCommandTabBox(SldWorks::ICommandTabBox**) override { return E_NOTIMPL; }
};

using TestSupport::thrownText;

using TestSupport::classLibraryFailureOf;

class VariantConversion : public ::testing::Test {
protected:
    void SetUp() override {
        // A failure left armed by an earlier test would otherwise strike the first array built
        // here.
        com::test::clearFailures();
        // The counts are a baseline and need not be zero, so arrays that live elsewhere do not
        // disturb the comparison.
        arrays_ = com::test::liveSafeArrays();
        locks_ = com::test::liveSafeArrayLocks();
    }
    void TearDown() override {
        com::test::clearFailures();
        // The test body's locals are destroyed before TearDown runs, so the arrays they owned must
        // be gone by now.
        EXPECT_EQ(com::test::liveSafeArrays(), arrays_);
        EXPECT_EQ(com::test::liveSafeArrayLocks(), locks_);
    }

    // A VARIANT owning a new one-dimensional array of `count` elements.
    static CComVariant arrayOf(VARTYPE vt, ULONG count, LONG lower = 0) {
        CComVariant v;
        v.parray = SafeArrayCreateVector(vt, lower, count);
        // With the array type set by hand, the CComVariant owns the array and destroys it with
        // itself.
        v.vt = static_cast<VARTYPE>(VT_ARRAY | vt);
        return v;
    }
    template <class T>
    static CComVariant arrayOf(VARTYPE vt, const std::vector<T>& values, LONG lower = 0) {
        CComVariant v = arrayOf(vt, static_cast<ULONG>(values.size()), lower);
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Writes straight into the storage, so T must have the size of the element type:
            // double for VT_R8, int for VT_I4.
            static_cast<T*>(v.parray->pvData)[i] = values[i];
        }
        return v;
    }
    // A VARIANT owning an array of the objects, each with one reference held by the array.
    static CComVariant dispatchArrayOf(std::initializer_list<IDispatch*> objects) {
        CComVariant v = arrayOf(VT_DISPATCH, static_cast<ULONG>(objects.size()));
        LONG index = 0;
        for (IDispatch* object : objects) {
            // An interface pointer is passed itself, not its address. The array takes its own
            // reference, and a null is stored as null.
            SafeArrayPutElement(v.parray, &index, object);
            ++index;
        }
        return v;
    }
    // The input must come back holding the same array, unlocked.
    static void expectUntouched(const CComVariant& v, SAFEARRAY* array) {
        EXPECT_EQ(v.parray, array);
        EXPECT_EQ(array->cLocks, 0u);
    }

private:
    long arrays_ = 0;
    long locks_ = 0;
};

TEST_F(VariantConversion, NumbersComeInIndexOrderAndTheInputKeepsItsArray) {
    const CComVariant doubles = arrayOf<double>(VT_R8, {1.5, -2.0, 3.25});
    EXPECT_EQ(variantToVector<double>(doubles), (std::vector<double>{1.5, -2.0, 3.25}));
    expectUntouched(doubles, doubles.parray);
    const CComVariant ints = arrayOf<int>(VT_I4, {7, -8});
    EXPECT_EQ(variantToVector<int>(ints), (std::vector<int>{7, -8}));
    expectUntouched(ints, ints.parray);
}

TEST_F(VariantConversion, EmptyArrayGivesAnEmptyVector) {
    // An array with no elements is valid input, unlike a VARIANT with no array, which is refused.
    EXPECT_TRUE(variantToVector<double>(arrayOf(VT_R8, 0)).empty());
    EXPECT_TRUE(variantToVector<CComPtr<IDispatch>>(arrayOf(VT_DISPATCH, 0)).empty());
}

TEST_F(VariantConversion, VariantWithoutAnArrayIsRefused) {
    const CComVariant scalar(5);
    EXPECT_EQ(thrownText<Utils::Failed>([&] { variantToVector<int>(scalar); }),
              "Variant does not hold SafeArray type.");
    EXPECT_EQ(thrownText<Utils::Failed>([] { variantToVector<double>(CComVariant()); }),
              "Variant does not hold SafeArray type.");
    // A plain VARIANT has no destructor, so nothing tries to clear the type set by hand. The array
    // flag is present here and only the pointer is null, which gives NullPtr instead of Failed.
    VARIANT nullArray;
    VariantInit(&nullArray);
    nullArray.vt = VT_ARRAY | VT_R8;
    EXPECT_EQ(thrownText<Utils::NullPtr>([&] { variantToVector<double>(nullArray); }),
              "Variant has nullptr instead of safearray.");
}

// The element type comes from the array, not from the VARIANT's own type.
TEST_F(VariantConversion, WrongElementTypeIsInvalidArgument) {
    CComVariant doubles = arrayOf<double>(VT_R8, {1.0});
    // The VARIANT now claims integers while the array still holds doubles. Trusting the claim
    // would read 8-byte elements as 4-byte ones.
    doubles.vt = VT_ARRAY | VT_I4;
    EXPECT_EQ(classLibraryFailureOf([&] { variantToVector<int>(doubles); }), E_INVALIDARG);
    EXPECT_EQ(classLibraryFailureOf([&] { variantToVector<CComPtr<IDispatch>>(doubles); }),
              E_INVALIDARG);
    expectUntouched(doubles, doubles.parray);
}

TEST_F(VariantConversion, LowerBoundOtherThanZeroFailsAtTheFirstIndex) {
    // The valid indexes are 1 to 3. The conversion does not shift them to start at zero but
    // refuses the whole array.
    const CComVariant oneBased = arrayOf<double>(VT_R8, {1.0, 2.0, 3.0}, 1);
    EXPECT_EQ(classLibraryFailureOf([&] { variantToVector<double>(oneBased); }), E_INVALIDARG);
    expectUntouched(oneBased, oneBased.parray);
}

TEST_F(VariantConversion, FailingArrayCallsBecomeClassLibraryFailuresAndUnlock) {
    const CComVariant doubles = arrayOf<double>(VT_R8, {1.0, 2.0});
    const std::pair<SafeArrayCall, HRESULT> failures[] = {
        {SafeArrayCall::Vartype, E_FAIL},
        {SafeArrayCall::Lock, E_UNEXPECTED},
        {SafeArrayCall::Bounds, DISP_E_BADINDEX},
    };
    for (const auto& [call, hr] : failures) {
        // The hook is armed for one call, and the same array serves each round, so a lock left
        // behind by one failure would show at once. The HRESULT must arrive unchanged in the
        // exception.
        com::test::failNextSafeArrayCall(call, hr);
        EXPECT_EQ(classLibraryFailureOf([&] { variantToVector<double>(doubles); }), hr);
        expectUntouched(doubles, doubles.parray);
    }
}

TEST_F(VariantConversion, DispatchElementsAreCopiedWithNullsKept) {
    Plain object;
    const CComVariant objects = dispatchArrayOf({&object, nullptr});
    {
        const auto elements = variantToVector<CComPtr<IDispatch>>(objects);
        ASSERT_EQ(elements.size(), 2u);
        EXPECT_EQ(elements[0].p, &object);
        EXPECT_EQ(elements[1].p, nullptr);
        // One reference is the array's and one the vector's. The elements are copied, not moved
        // out of the input.
        EXPECT_EQ(object.references, 2u);
    }
    EXPECT_EQ(object.references, 1u);
    expectUntouched(objects, objects.parray);
}

// An array that reports VT_UNKNOWN counts as VT_DISPATCH only with both flags of the mask.
TEST_F(VariantConversion, UnknownArrayCountsAsDispatchOnlyWithIidAndDispatchFlags) {
    // The array has no elements, so its flags can be changed without misdescribing any stored
    // pointer.
    CComVariant objects = arrayOf(VT_UNKNOWN, 0);
    EXPECT_EQ(classLibraryFailureOf([&] { variantToVector<CComPtr<IDispatch>>(objects); }),
              E_INVALIDARG);
    // The dispatch flag alone is not enough while FADF_HAVEIID is missing.
    objects.parray->fFeatures = FADF_UNKNOWN | FADF_DISPATCH;
    EXPECT_EQ(classLibraryFailureOf([&] { variantToVector<CComPtr<IDispatch>>(objects); }),
              E_INVALIDARG);
    objects.parray->fFeatures = FADF_HAVEIID | FADF_UNKNOWN | FADF_DISPATCH;
    // S_OK stands for a conversion that threw nothing.
    EXPECT_EQ(classLibraryFailureOf([&] { variantToVector<CComPtr<IDispatch>>(objects); }), S_OK);
    // The dispatch flag is taken off again before the VARIANT frees the array, which was created
    // as VT_UNKNOWN.
    objects.parray->fFeatures = FADF_HAVEIID | FADF_UNKNOWN;
}

TEST_F(VariantConversion, CheckedElementsAreCastToTheirInterface) {
    Contour contour;
    Tab tab;
    const CComVariant contours = dispatchArrayOf({&contour});
    const CComVariant tabs = dispatchArrayOf({&tab});
    {
        const auto cast = variantToVector<CComPtr<SldWorks::ISketchContour>>(contours);
        ASSERT_EQ(cast.size(), 1u);
        EXPECT_EQ(cast[0].p, &contour);
        const auto notNull = variantToVector<gsl::not_null<CComPtr<SldWorks::ICommandTab>>>(tabs);
        ASSERT_EQ(notNull.size(), 1u);
        EXPECT_EQ(notNull[0].get().p, &tab);
        // The array and the cast vector hold one each. A third would be a handle left over from
        // the cast.
        EXPECT_EQ(contour.references, 2u);
    }
    EXPECT_EQ(contour.references, 1u);
    EXPECT_EQ(tab.references, 1u);
}

TEST_F(VariantConversion, CheckedElementsRefuseNullsAndObjectsWithoutTheInterface) {
    using Convert = std::function<void(const VARIANT&)>;
    // Each target type is a separate template instantiation, so the calls are wrapped to share one
    // loop. The string is the interface name expected in the refusal.
    const std::pair<std::string, Convert> conversions[] = {
        {"struct SldWorks::IModelDoc2",
         [](const VARIANT& v) { variantToVector<CComPtr<SldWorks::IModelDoc2>>(v); }},
        {"struct SldWorks::ISketchPoint",
         [](const VARIANT& v) { variantToVector<CComPtr<SldWorks::ISketchPoint>>(v); }},
        {"struct SldWorks::ISketchContour",
         [](const VARIANT& v) { variantToVector<CComPtr<SldWorks::ISketchContour>>(v); }},
        {"struct SldWorks::ICommandTab",
         [](const VARIANT& v) {
             variantToVector<gsl::not_null<CComPtr<SldWorks::ICommandTab>>>(v);
         }},
    };
    Plain other;
    const CComVariant withNull = dispatchArrayOf({nullptr});
    const CComVariant withOther = dispatchArrayOf({&other});
    for (const auto& [name, convert] : conversions) {
        // A null element is refused for these types, although a vector of CComPtr<IDispatch> keeps
        // it.
        EXPECT_EQ(thrownText<Utils::NullPtr>([&] { convert(withNull); }),
                  "Can't query interface of nullptr object")
            << name;
        EXPECT_EQ(thrownText<Utils::Failed>([&] { convert(withOther); }),
                  "Given COM object of interface struct IDispatch does not implement "
                  "interface " +
                      name);
        expectUntouched(withNull, withNull.parray);
        expectUntouched(withOther, withOther.parray);
    }
    // Four refused conversions have each looked at this object, and only the array's own reference
    // may remain.
    EXPECT_EQ(other.references, 1u);
}

TEST_F(VariantConversion, ElementsCastBeforeARefusalAreReleased) {
    Contour contour;
    Plain other;
    // The order matters: contour is cast first, then other refuses, so the exception finds a
    // result already under construction. Its reference to contour must be given back, leaving the
    // array's one.
    const CComVariant objects = dispatchArrayOf({&contour, &other});
    EXPECT_THROW(variantToVector<CComPtr<SldWorks::ISketchContour>>(objects), Utils::Failed);
    EXPECT_EQ(contour.references, 1u);
    expectUntouched(objects, objects.parray);
}

TEST_F(VariantConversion, VectorsBecomeArraysWithLowerBoundZero) {
    const CComVariant doubles = vectorDoubleToSafeArray({0.5, 1.5});
    EXPECT_EQ(doubles.vt, VT_ARRAY | VT_R8);
    EXPECT_EQ(variantToVector<double>(doubles), (std::vector<double>{0.5, 1.5}));
    const CComVariant bytes = vectorByteToSafeArray({1, 255});
    EXPECT_EQ(bytes.vt, VT_ARRAY | VT_UI1);
    // 255 fits only an unsigned byte; the element is read from the storage directly.
    EXPECT_EQ(static_cast<BYTE*>(bytes.parray->pvData)[1], 255);
    const CComVariant ints = vectorIntToSafeArray({-1, 2, 3});
    EXPECT_EQ(ints.vt, VT_ARRAY | VT_I4);
    EXPECT_EQ(variantToVector<int>(ints), (std::vector<int>{-1, 2, 3}));
    for (const CComVariant* v : {&doubles, &bytes, &ints}) {
        // Starts at a wrong value so that a call that wrote nothing could not pass for a lower
        // bound of zero.
        LONG lower = -1;
        SafeArrayGetLBound(v->parray, 1, &lower);
        EXPECT_EQ(lower, 0);
        EXPECT_EQ(v->parray->cLocks, 0u);
    }
}

TEST_F(VariantConversion, EmptyVectorGivesAnEmptyArrayNotAnEmptyVariant) {
    const long arrays = com::test::liveSafeArrays();
    const CComVariant v = vectorDoubleToSafeArray({});
    EXPECT_EQ(v.vt, VT_ARRAY | VT_R8);
    // Stops the test here, as the next check reads through the pointer.
    ASSERT_NE(v.parray, nullptr);
    EXPECT_EQ(v.parray->rgsabound[0].cElements, 0u);
    // The returned VARIANT owns the one new array. A second array used while building it and not
    // destroyed would make the difference two.
    EXPECT_EQ(com::test::liveSafeArrays(), arrays + 1) << "the working array was kept";
}

TEST_F(VariantConversion, FailuresBuildingAnArrayAreClassLibraryFailures) {
    const std::pair<SafeArrayCall, HRESULT> failures[] = {
        {SafeArrayCall::Create, E_OUTOFMEMORY},
        {SafeArrayCall::Lock, E_UNEXPECTED},
    };
    for (const auto& [call, hr] : failures) {
        // When Lock fails the array already exists, so it has to be destroyed on the way out;
        // TearDown would count it otherwise.
        com::test::failNextSafeArrayCall(call, hr);
        EXPECT_EQ(classLibraryFailureOf([] { vectorIntToSafeArray({1, 2}); }), hr);
    }
}

TEST(VariantHelpers, OnlyEmptyAndNullAreEmpty) {
    const std::pair<VARTYPE, bool> cases[] = {
        {VT_EMPTY, true},  {VT_NULL, true},  {VT_I2, false},
        {VT_ERROR, false}, {VT_BSTR, false}, {VT_ARRAY | VT_R8, false},
    };
    for (const auto& [vt, empty] : cases) {
        VARIANT v;
        VariantInit(&v);
        // Only the type is set, with no string or array behind it. That works because a plain
        // VARIANT is never cleared on its own, as a CComVariant would be.
        v.vt = vt;
        EXPECT_EQ(isEmpty(v), empty) << vt;
    }
    VARIANT none;
    VariantInit(&none);
    EXPECT_EQ(thrownText<Utils::Failed>([&] { throwIfEmpty(none, "no array given"); }),
              "no array given");
    // An integer zero counts as present: emptiness goes by the type, not by the value.
    EXPECT_NO_THROW(throwIfEmpty(CComVariant(0), "unused"));
}

TEST(VariantHelpers, BooleansFollowTheHostConvention) {
    EXPECT_EQ(toVariantBool(true), -1);
    EXPECT_EQ(toVariantBool(false), 0);
    // 1 differs from VARIANT_TRUE, which is -1, and must still be true, so toBool cannot simply
    // compare with VARIANT_TRUE.
    EXPECT_TRUE(toBool(1));
    EXPECT_TRUE(toBool(VARIANT_TRUE));
    EXPECT_FALSE(toBool(VARIANT_FALSE));
}

} // namespace
