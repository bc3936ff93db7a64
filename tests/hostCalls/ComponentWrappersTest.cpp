/*
 * Checks the wrappers that read names, suppression and transforms of components and features,
 * against a part and an assembly that contains it. Objects are fetched by id path from either
 * document, so the same wrapper is seen both inside and outside a component. Failures come from
 * faults injected into host members, or from a small stub component where the host's own object
 * will not do. Wrappers are expected to turn a failing status into an exception carrying the code,
 * and a missing object or name into an empty result or another kind of error.
 */
#include "HostCallsTest.h"

#include "TestComObject.h"

#include "utils/ComponentWrappers.h"
#include "utils/Exceptions.h"
#include "utils/MathWrappers.h"
#include "utils/StringConvertion.h"
#include "utils/VariantConversion.h"

#include <gsl/gsl>

#include <functional>

namespace {

using SldWorks::IEntity;
using SldWorks::IFeature;
using swhost::Fault;

// Reads a transform as its flat array: nine rotation values, three of translation, the scale, and
// three unused ones.
std::vector<double> values(SldWorks::IMathTransform* transform) {
    CComVariant data;
    EXPECT_EQ(transform->get_ArrayData(&data), S_OK);
    return variantToVector<double>(data);
}

// Both documents are opened afresh for each test, the part before the assembly, so a test may
// change the model without affecting others.
class ComponentWrappers : public HostCallsTest {
protected:
    swhost::Document* part = open("part.json");
    swhost::Document* assembly = open("assembly.json");
};

TEST_F(ComponentWrappers, FeatureNameSuffixNamesTheComponentItLiesIn) {
    EXPECT_EQ(getComponentNameSuffix(object<IFeature>(part, {2})), "");
    // The path {1, 2} goes through component 1 of the assembly, while {2} above addresses the part
    // directly and so yields no suffix.
    EXPECT_EQ(getComponentNameSuffix(object<IFeature>(assembly, {1, 2})), "@Part1-1");
    // With the component's name cleared the suffix is wholly empty, not a lone "@".
    assembly->model().components[0]->name = "";
    EXPECT_EQ(getComponentNameSuffix(object<IFeature>(assembly, {1, 2})), "");
}

// The null feature is refused by the cast to IEntity, before a component is asked for, hence the
// cast's message and Utils::Failed.
TEST_F(ComponentWrappers, SuffixOfSomethingThatIsNoEntityIsARefusedCast) {
    EXPECT_EQ(thrownText<Utils::Failed>([] { getComponentNameSuffix(nullptr); }),
              "Given COM object of interface struct SldWorks::IFeature does not implement "
              "interface struct SldWorks::IEntity");
}

TEST_F(ComponentWrappers, ComponentOfAnEntityAndItsNames) {
    EXPECT_EQ(getComponent(object<IEntity>(part, {3})), nullptr);
    const auto component = getComponent(object<IEntity>(assembly, {1, 3}));
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(toUtf8(getComponentName(component)), "Part1-1");
    EXPECT_FALSE(getComponentsName(component).empty());
    EXPECT_FALSE(isSuppressed(component.p));
}

TEST_F(ComponentWrappers, FeatureNameAndSuppression) {
    EXPECT_EQ(getFeatureName(object<IFeature>(part, {2})), "Coordinate System1");
    EXPECT_FALSE(isSuppressed(object<IFeature>(part, {3}).p));
    // Feature 21 is the suppressed one in the part fixture; feature 3 above covers the other
    // answer.
    EXPECT_TRUE(isSuppressed(object<IFeature>(part, {21}).p));
}

TEST_F(ComponentWrappers, ComponentTransformIsEmptyOutsideAComponent) {
    EXPECT_EQ(getEntityComponentTransform(object<IEntity>(part, {3})), nullptr);
    const auto transform = getEntityComponentTransform(object<IEntity>(assembly, {1, 3}));
    ASSERT_NE(transform, nullptr);
    // The rotation is the identity, the translation is (0, 0, 0.5) and the scale is 1, so the
    // component sits 0.5 along z in the assembly.
    EXPECT_EQ(values(transform),
              (std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0.5, 1, 0, 0, 0}));
    const auto component = getComponent(object<IEntity>(assembly, {1, 3}));
    // Asking the component directly must give the same matrix as going through an entity inside
    // it.
    EXPECT_EQ(values(getComponentTransform(component).get()), values(transform));
}

// A successful status without a transform breaks a gsl contract instead of raising one of the
// Utils exceptions. The expectation relies on gsl being set up to throw on violation, not to
// terminate.
TEST_F(ComponentWrappers, MissingComponentTransformIsAContractViolation) {
    const auto component = getComponent(object<IEntity>(assembly, {1, 3}));
    inject("IComponent2::get_Transform2", Fault::nullObject());
    EXPECT_THROW(getComponentTransform(component.p), gsl::fail_fast);
}

// A component whose name getter succeeds without a name.
class NamelessComponent : public TestSupport::TestComObject<SldWorks::IComponent2> {
public:
    HRESULT get_Name2(BSTR* retval) override {
        *retval = nullptr;
        return S_OK;
    }
    HRESULT GetSelectByIDString(BSTR*) override { return E_NOTIMPL; }
    HRESULT IsSuppressed(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT get_Transform2(SldWorks::IMathTransform**) override { return E_NOTIMPL; }
};

// S_OK does not suffice: the wrapper also tests the returned string, and reports null as
// Utils::NullPtr with no status code in the text.
TEST(ComponentName, SuccessWithoutANameIsANullPointer) {
    const auto component = TestSupport::makeTestObject<NamelessComponent>();
    EXPECT_EQ(thrownText<Utils::NullPtr>([&] { getComponentName(component); }),
              "IComponent::get_Name have returned successful status and a nullptr.");
}

// One row of the failure table: the host member to break, the text the wrapper puts before the
// code, and the wrapper call that reaches that member.
struct FailingCall {
    const char* member;
    const char* message;
    std::function<void()> call;
};

TEST_F(ComponentWrappers, FailuresCarryTheHostsCode) {
    // These objects are fetched before the first fault is injected, so a fault can only hit the
    // wrapper call under test. The lambdas below refer to them and run while they are still in
    // scope.
    const auto entity = object<IEntity>(assembly, {1, 3});
    const auto component = getComponent(entity);
    const auto feature = object<IFeature>(assembly, {1, 2});
    // A member may appear twice with different texts because several wrappers use it. The last row
    // needs IGetComponent2 to work again, which holds because an injected fault lasts for one call
    // and the earlier rows have used theirs up.
    const std::vector<FailingCall> calls{
        {"IEntity::IGetComponent2", "Can't get component of the entity.",
         [&] { getComponent(entity); }},
        {"IEntity::IGetComponent2", "Can't get component from entity.",
         [&] { getEntityComponentTransform(entity); }},
        {"IComponent2::get_Name2", "Can't get name of the component.",
         [&] { getComponentName(component); }},
        {"IComponent2::get_Name2", "Can't get name of the component.",
         [&] { getComponentNameSuffix(feature); }},
        {"IComponent2::GetSelectByIDString", "Failed to get components name.",
         [&] { getComponentsName(component); }},
        {"IComponent2::IsSuppressed",
         "Failed to check if component is suppressed. Function isSuppressed().",
         [&] { isSuppressed(component.p); }},
        {"IFeature::IsSuppressed",
         "Failed to check if component is suppressed. Function isSuppressed().",
         [&] { isSuppressed(feature.p); }},
        {"IFeature::get_Name", "Failed to get feature name.", [&] { getFeatureName(feature); }},
        {"IComponent2::get_Transform2", "Failed to get transformation from component.",
         [&] { getEntityComponentTransform(entity); }},
    };
    for (const FailingCall& c : calls) {
        inject(c.member, Fault::failure(E_FAIL));
        // E_FAIL is 0x80004005, which reads as -2147467259 when printed as a signed 32-bit number.
        EXPECT_EQ(thrownText<Utils::ComStatusError>(c.call),
                  std::string(c.message) + " error code : -2147467259");
    }
}

} // namespace
