#include "utils/ComponentWrappers.h"

#include "utils/Exceptions.h"
#include "utils/QueryInterface.h"
#include "utils/StringConvertion.h"
#include "utils/ThrowIfFailed.h"
#include "utils/VariantConversion.h"

using namespace SldWorks;

namespace {

const char* const suppressedMessage =
    "Failed to check if component is suppressed. Function isSuppressed().";

// Takes the host's string over (freeing it on every path) and checks the call.
std::string takeUtf8(HRESULT hr, BSTR text, const std::string& message) {
    const com::WString wide = toWString(text);
    throwIfFailed(hr, message);
    return toUtf8(wide);
}

} // namespace

CComPtr<IComponent2> getComponent(IEntity* entity) {
    CComPtr<IComponent2> component;
    throwIfFailed(entity->IGetComponent2(&component), "Can't get component of the entity.");
    return component;
}

CComBSTR getComponentName(IComponent2* component) {
    CComBSTR name;
    throwIfFailed(component->get_Name2(&name), "Can't get name of the component.");
    if (!name) {
        throw Utils::NullPtr("IComponent::get_Name have returned successful status and a nullptr.");
    }
    return name;
}

std::string getComponentsName(IComponent2* component) {
    BSTR name = nullptr;
    const HRESULT hr = component->GetSelectByIDString(&name);
    return takeUtf8(hr, name, "Failed to get components name.");
}

std::string getComponentNameSuffix(IFeature* feature) {
    const auto component = getComponent(queryInterface<IEntity>(feature).get());
    if (!component) {
        return {};
    }
    const std::string name = toUtf8(getComponentName(component));
    return name.empty() ? std::string() : "@" + name;
}

bool isSuppressed(IComponent2* component) {
    VARIANT_BOOL suppressed = VARIANT_FALSE;
    throwIfFailed(component->IsSuppressed(&suppressed), suppressedMessage);
    return toBool(suppressed);
}

bool isSuppressed(IFeature* feature) {
    VARIANT_BOOL suppressed = VARIANT_FALSE;
    throwIfFailed(feature->IsSuppressed(&suppressed), suppressedMessage);
    return toBool(suppressed);
}

std::string getFeatureName(IFeature* feature) {
    BSTR name = nullptr;
    const HRESULT hr = feature->get_Name(&name);
    return takeUtf8(hr, name, "Failed to get feature name.");
}

gsl::not_null<CComPtr<IMathTransform>> getComponentTransform(IComponent2* component) {
    CComPtr<IMathTransform> transform;
    throwIfFailed(component->get_Transform2(&transform),
                  "Failed to get transformation from component.");
    return transform;
}

gsl::not_null<CComPtr<IMathTransform>>
getComponentTransform(const CComPtr<IComponent2>& component) {
    // An empty pointer is the class library's failure, as any use of an empty CComPtr.
    return getComponentTransform(component.operator->());
}

CComPtr<IMathTransform> getEntityComponentTransform(IEntity* entity) {
    CComPtr<IComponent2> component;
    throwIfFailed(entity->IGetComponent2(&component), "Can't get component from entity.");
    if (!component) {
        return {};
    }
    return getComponentTransform(component.p).get();
}
