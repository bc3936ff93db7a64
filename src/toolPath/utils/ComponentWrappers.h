// Checked host calls on assembly components and features: the component of an entity, its
// names, suppression, transform, and the "@component" suffix of a feature name.
#pragma once

#include <atl/ComBSTR.h>
#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

#include <string>

// Empty when the entity lies in no component.
CComPtr<SldWorks::IComponent2> getComponent(SldWorks::IEntity* entity);
CComBSTR getComponentName(SldWorks::IComponent2* component);
// The name under which the document's deselect-by-name call finds the component.
std::string getComponentsName(SldWorks::IComponent2* component);
// "@" and the name of the component the feature lies in; empty outside a component.
std::string getComponentNameSuffix(SldWorks::IFeature* feature);
bool isSuppressed(SldWorks::IComponent2* component);
bool isSuppressed(SldWorks::IFeature* feature);
std::string getFeatureName(SldWorks::IFeature* feature);

// Component part space to assembly space.
gsl::not_null<CComPtr<SldWorks::IMathTransform>>
getComponentTransform(SldWorks::IComponent2* component);
gsl::not_null<CComPtr<SldWorks::IMathTransform>>
getComponentTransform(const CComPtr<SldWorks::IComponent2>& component);
// Empty when the entity lies in no component.
CComPtr<SldWorks::IMathTransform> getEntityComponentTransform(SldWorks::IEntity* entity);
