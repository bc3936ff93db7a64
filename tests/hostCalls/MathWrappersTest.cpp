/*
 * Checks the wrappers that create and read math points, vectors and transforms, using a host math
 * utility on a bare session with no application or documents. Values are written through a create
 * wrapper and read back, and transforms are also judged by where they move a point. Faults
 * injected into the session show which statuses each wrapper accepts: creation wants exactly S_OK,
 * while inversion and array reading refuse only failing codes. Stub points and vectors supply
 * arrays of the wrong length, and a last test compares held objects and live arrays before and
 * after.
 */
#include "utils/MathWrappers.h"
#include "utils/Exceptions.h"
#include "utils/QueryInterface.h"
#include "utils/VariantConversion.h"

#include "core/Session.h"
#include "objects/MathUtility.h"

#include "TestComObject.h"

#include <com/TestHooks.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using SldWorks::IMathPoint;
using SldWorks::IMathTransform;
using SldWorks::IMathUtility;
using SldWorks::IMathVector;
using swhost::Fault;

// Works like the host-call fixture but remembers a single member name, the one injected last.
class MathWrappers : public ::testing::Test {
protected:
    void TearDown() override {
        // A fault still pending means the wrapper never called that member, so the test would have
        // passed without testing anything.
        EXPECT_EQ(session->faults.pending(member), 0) << "fault not reached: " << member;
    }

    void inject(const std::string& hostMember, Fault fault) {
        member = hostMember;
        session->faults.inject(member, fault);
    }

    // Declared before utility, which is built from it; members are initialised in the order of
    // declaration and destroyed in reverse.
    std::shared_ptr<swhost::Session> session = std::make_shared<swhost::Session>();
    CComPtr<IMathUtility> utility{new swhost::MathUtility(session)};
    // A placeholder for tests that inject nothing: no fault is pending under this name, so
    // TearDown passes.
    std::string member = "none";
};

std::vector<double> transformValues(IMathTransform* transform) {
    CComVariant data;
    EXPECT_EQ(transform->get_ArrayData(&data), S_OK);
    return variantToVector<double>(data);
}

// The host returns the moved point as IDispatch, so it is queried for IMathPoint before its
// coordinates are read.
std::array<double, 3> transformed(IMathPoint* point, IMathTransform* transform) {
    CComPtr<IDispatch> result;
    EXPECT_EQ(point->MultiplyTransform(transform, &result), S_OK);
    return getPointVertex(queryInterface<IMathPoint>(result).get());
}

TEST_F(MathWrappers, PointsAndVectorsReadBackTheirCoordinates) {
    const auto point = createMathPoint(utility, 0.1, -0.2, 0.3);
    const auto vector = createMathVector(utility, 3.0, 0.0, 4.0);
    EXPECT_EQ(getPointVertex(point.get()), (std::array<double, 3>{0.1, -0.2, 0.3}));
    EXPECT_EQ(getVector(vector.get()), (std::array<double, 3>{3.0, 0.0, 4.0}));
    // getArrayData hands back the raw variant that getVector turns into three numbers, so both
    // must agree.
    EXPECT_EQ(variantToVector<double>(getArrayData(vector.get())),
              (std::vector<double>{3.0, 0.0, 4.0}));
}

TEST_F(MathWrappers, IdentityTransformHandsTheSixteenValuesInOrder) {
    const auto identity = createIdentityTransform(utility);
    // Ones on the diagonal of the 3x3 rotation, no translation, and a scale of 1 as the thirteenth
    // value.
    EXPECT_EQ(transformValues(identity.get()),
              (std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
}

TEST_F(MathWrappers, TransformAndItsInverseMapPointsBothWays) {
    // The rotation rows are (0, 1, 0), (-1, 0, 0) and (0, 0, 1), the shift is (0.5, 0, 0) and the
    // scale 1. Points multiply as row vectors, so (1, 0, 0) picks the first row, (0, 1, 0), and
    // the shift makes it (0.5, 1, 0).
    const std::vector<double> quarterTurnAndShift{0, 1,   0, -1, 0, 0, 0, 0,
                                                  1, 0.5, 0, 0,  1, 0, 0, 0};
    const auto transform = createTransform(utility, quarterTurnAndShift);
    EXPECT_EQ(transformValues(transform.get()), quarterTurnAndShift);
    const auto point = createMathPoint(utility, 1.0, 0.0, 0.0);
    EXPECT_EQ(transformed(point.get(), transform.get()), (std::array<double, 3>{0.5, 1.0, 0.0}));
    // Going back takes off the shift first, (0.5, 1, 0) to (0, 1, 0), and then turns it back to
    // (1, 0, 0). This result is compared with a tolerance, while the forward one must be exact.
    const auto inverse = getInverseTransform(transform.get());
    const auto there = createMathPoint(utility, 0.5, 1.0, 0.0);
    const auto back = transformed(there.get(), inverse.get());
    EXPECT_NEAR(back[0], 1.0, 1e-12);
    EXPECT_NEAR(back[1], 0.0, 1e-12);
}

// One row of the creation table: the host member to break, the whole expected text, and the
// wrapper call that reaches it.
struct Creation {
    const char* member;
    const char* message;
    std::function<void(IMathUtility*)> create;
};

// Creation needs exactly S_OK and an object; anything else is Utils::Failed with the bare
// message.
TEST_F(MathWrappers, CreationRefusesAnythingButSuccessWithAnObject) {
    const std::vector<Creation> creations{
        {"IMathUtility::CreatePoint", "Failed to create math point. Function createMathPoint.",
         [](IMathUtility* u) { createMathPoint(u, 1, 2, 3); }},
        {"IMathUtility::CreateVector", "Failed to create math vector. Function createMathVector.",
         [](IMathUtility* u) { createMathVector(u, 1, 2, 3); }},
        {"IMathUtility::CreateTransform", "Failed to create transform. Function createTransform.",
         [](IMathUtility* u) { createIdentityTransform(u); }}};
    for (const Creation& creation : creations) {
        // S_FALSE is here because SUCCEEDED would let it through, and the null object because it
        // comes with a successful status. A wrapper testing only for failure would miss both.
        for (const Fault& fault :
             {Fault::failure(S_FALSE), Fault::failure(E_FAIL), Fault::nullObject()}) {
            // Injected anew for each attempt, since a fault is used up by one call.
            inject(creation.member, fault);
            try {
                creation.create(utility);
                ADD_FAILURE() << creation.member << ": no exception";
            } catch (const Utils::Failed& e) {
                // The text is compared whole, so an appended error code would fail the test.
                EXPECT_STREQ(e.what(), creation.message);
            }
        }
    }
}

// Three outcomes of one wrapper: a failing status throws with its code, a success without an
// object is caught by the interface query that follows, and S_FALSE with an object is accepted.
TEST_F(MathWrappers, InverseFailureCarriesTheCodeAndNullIsRefusedByTheCast) {
    const auto identity = createIdentityTransform(utility);
    inject("IMathTransform::Inverse", Fault::failure(E_FAIL));
    try {
        getInverseTransform(identity.get());
        ADD_FAILURE() << "no exception";
    } catch (const Utils::ComStatusError& e) {
        EXPECT_STREQ(e.what(), "Unable to get inverse trasform. Function getInverseTransform. "
                               "error code : -2147467259");
    }
    inject("IMathTransform::Inverse", Fault::nullObject());
    try {
        getInverseTransform(identity.get());
        ADD_FAILURE() << "no exception";
    } catch (const Utils::NullPtr& e) {
        // The text is the general one of the interface query and does not name the inverse,
        // because the wrapper itself does not test for null.
        EXPECT_STREQ(e.what(), "Can't query interface of nullptr object");
    }
    inject("IMathTransform::Inverse", Fault::failure(S_FALSE));
    EXPECT_NO_THROW(getInverseTransform(identity.get()));
}

TEST_F(MathWrappers, ArrayDataFailureCarriesTheCode) {
    const auto point = createMathPoint(utility, 1, 2, 3);
    inject("IMathPoint::get_ArrayData", Fault::failure(E_FAIL));
    try {
        getPointVertex(point.get());
        ADD_FAILURE() << "no exception";
    } catch (const Utils::ComStatusError& e) {
        EXPECT_STREQ(e.what(), "Failed to get arrayData of doubles. error code : -2147467259");
    }
    // S_FALSE is no failure and the array is still delivered, so the coordinates are read as
    // usual. This is looser than the rule for creation above.
    inject("IMathPoint::get_ArrayData", Fault::failure(S_FALSE));
    EXPECT_EQ(getPointVertex(point.get()), (std::array<double, 3>{1, 2, 3}));
}

// A point or vector whose array data holds the given values.
template <class Interface> class ArrayHolder : public TestSupport::TestComObject<Interface> {
public:
    explicit ArrayHolder(std::vector<double> values) : values_(std::move(values)) {}

    HRESULT get_ArrayData(VARIANT* retval) override {
        CComVariant data = vectorDoubleToSafeArray(values_);
        *retval = data;
        // The assignment above copies the plain VARIANT, array pointer included, so both refer to
        // one array. Resetting data hands ownership to the caller; without it the destructor of
        // data would free the array the caller has just received.
        VariantInit(&data);
        return S_OK;
    }

protected:
    std::vector<double> values_;
};

// Only get_ArrayData is needed to read a point, so the remaining methods just satisfy the
// interface.
class PointHolder : public ArrayHolder<IMathPoint> {
public:
    using ArrayHolder::ArrayHolder;
    HRESULT MultiplyTransform(IMathTransform*, IDispatch**) override { return E_NOTIMPL; }
    HRESULT Subtract(IMathPoint*, IDispatch**) override { return E_NOTIMPL; }
    HRESULT AddVector(IMathVector*, IDispatch**) override { return E_NOTIMPL; }
};

class VectorHolder : public ArrayHolder<IMathVector> {
public:
    using ArrayHolder::ArrayHolder;
    HRESULT Add(IMathVector*, IDispatch**) override { return E_NOTIMPL; }
    HRESULT Subtract(IMathVector*, IDispatch**) override { return E_NOTIMPL; }
    HRESULT Scale(double, IDispatch**) override { return E_NOTIMPL; }
    HRESULT GetLength(double*) override { return E_NOTIMPL; }
    HRESULT Normalise(IDispatch**) override { return E_NOTIMPL; }
    HRESULT MultiplyTransform(IMathTransform*, IDispatch**) override { return E_NOTIMPL; }
};

// Two and four values lie on either side of the accepted count. Neither may be padded nor cut to
// three; both wrappers throw Utils::Failed, each with its own text.
TEST(MathArrayCount, PointsAndVectorsNeedExactlyThreeValues) {
    for (const std::vector<double>& values :
         {std::vector<double>{1, 2}, std::vector<double>{1, 2, 3, 4}}) {
        const auto point = TestSupport::makeTestObject<PointHolder>(values);
        const auto vector = TestSupport::makeTestObject<VectorHolder>(values);
        try {
            getPointVertex(point);
            ADD_FAILURE() << "no exception";
        } catch (const Utils::Failed& e) {
            EXPECT_STREQ(e.what(), "Failed to get data from point in getPointVertex.");
        }
        try {
            getVector(vector);
            ADD_FAILURE() << "no exception";
        } catch (const Utils::Failed& e) {
            EXPECT_STREQ(e.what(), "Failed to get vector data. Function getVector().");
        }
    }
}

TEST_F(MathWrappers, GiveBackEveryObjectAndArrayTheyTook) {
    // Arrays are counted apart from objects, because the ledger tracks host objects while safe
    // arrays are separate allocations. Both readings are taken before the block, whose end
    // releases what the wrappers returned.
    const long arrays = com::test::liveSafeArrays();
    const auto before = session->ledger.snapshot();
    {
        const auto point = createMathPoint(utility, 1, 2, 3);
        getPointVertex(point.get());
        getInverseTransform(createIdentityTransform(utility).get());
        // Covers the error path too: a creation refused because of S_FALSE must leave nothing held
        // behind when it throws.
        session->faults.inject("IMathUtility::CreateVector", Fault::failure(S_FALSE));
        EXPECT_THROW(createMathVector(utility, 1, 2, 3), Utils::Failed);
    }
    EXPECT_EQ(session->ledger.changesSince(before), std::vector<std::string>{});
    EXPECT_EQ(com::test::liveSafeArrays(), arrays);
}

} // namespace
