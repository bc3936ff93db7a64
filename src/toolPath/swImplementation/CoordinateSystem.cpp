/*
 * Pairs a live host feature with the reference text that identifies it. On a handle built from
 * text, validate() must succeed before getName() or getTransform(), since both demand a live
 * feature. When the lookup fails, the text stays, so a later validate() can still find the
 * feature.
 */
#include "swImplementation/CoordinateSystem.h"

#include "swImplementation/PersistentReference.h"
#include "utils/ComponentWrappers.h"
#include "utils/Exceptions.h"
#include "utils/PersistentReferenceWrappers.h"
#include "utils/QueryInterface.h"
#include "utils/SelectionWrappers.h"
#include "utils/ThrowIfFailed.h"
#include "utils/VariantConversion.h"

#include <atl/AtlThrow.h>

#include <exception>
#include <utility>

using CadAbstractionLayer::ValidityStatus;
using namespace SldWorks;

namespace SolidWorksImplementation {

CoordinateSystem::CoordinateSystem(gsl::not_null<IModelDoc2*> document,
                                   const std::string& reference)
    : document(document), reference(reference) {}

CoordinateSystem::CoordinateSystem(gsl::not_null<IModelDoc2*> document, CComPtr<IFeature> feature)
    : document(document), feature(std::move(feature)) {
    // The member is checked and used from here on, because the parameter of the same name was
    // moved from.
    ATLENSURE(this->feature);
    reference = getPersistentReferenceString(document.get(), this->feature.p);
}

std::string CoordinateSystem::getName() const {
    ATLENSURE(feature);
    const std::string name = getFeatureName(feature);
    return name + getComponentNameSuffix(feature);
}

std::string CoordinateSystem::getPersistentReference() const {
    return currentReferenceString(document.get(), feature, reference);
}

CComPtr<IMathTransform> CoordinateSystem::getTransform() const {
    ATLENSURE(feature);
    CComPtr<IDispatch> definition;
    throwIfFailed(feature->GetDefinition(&definition), "Failed to get definition");
    // A feature of another kind gets as far as this query, which asks for the coordinate-system
    // definition.
    const auto data = queryInterface<ICoordinateSystemFeatureData>(definition);
    CComPtr<IMathTransform> definitionTransform;
    throwIfFailed(data.get()->get_Transform(&definitionTransform), "Failed to get transformation.");
    if (!definitionTransform) {
        throw Utils::Failed("IMathTransform is nullptr");
    }

    const auto componentTransform =
        getEntityComponentTransform(queryInterface<IEntity>(feature).get());
    // Without a component transform the definition's frame is already the document's.
    if (!componentTransform) {
        return definitionTransform;
    }
    // The host's product applies its argument first: definition, then component.
    CComPtr<IDispatch> product;
    // A definition origin at x = 10 in a component shifted by 100 along x comes out at x = 110.
    componentTransform->Multiply(definitionTransform, &product);
    return queryInterface<IMathTransform>(product).get();
}

ValidityStatus CoordinateSystem::validate() {
    try {
        feature.Release();
        feature =
            queryInterface<IFeature>(getObjectByPersistentReference(document, reference)).get();
        // Refreshed while the feature is still held, so a suppressed feature gets a current text
        // too; after the release below only the stored text would be left to return.
        reference = getPersistentReference();
        if (isSuppressed(feature)) {
            feature.Release();
        }
        return getValidityStatus();
    } catch (const std::exception&) {
        feature.Release();
        return ValidityStatus::Invalid;
    }
}

ValidityStatus CoordinateSystem::getValidityStatus() const {
    return feature ? ValidityStatus::Valid : ValidityStatus::Invalid;
}

void CoordinateSystem::select(const SelectOptions& options) const {
    if (!feature) {
        return;
    }
    if (options.clearSelection) {
        clearSelection(document, true);
    }
    VARIANT_BOOL selected = VARIANT_FALSE;
    throwIfFailed(feature->Select2(VARIANT_TRUE, options.mark, &selected),
                  "Failed to select coordinate system.");
    // A successful call does not by itself mean that the feature was selected, so the flag is
    // checked as well.
    if (!toBool(selected)) {
        throw Utils::Failed("Failed to select coordinate system defined by the Reference "
                            "coordinate system feature");
    }
}

} // namespace SolidWorksImplementation
