#pragma once

#include "objects/FeatureObject.h"

namespace swhost {

// A reference coordinate-system feature.
class CoordinateSystem final : public FeatureObject<model::CoordinateSystem> {
public:
    using FeatureObject::FeatureObject;

    const char* kind() const override { return "CoordinateSystem"; }

    // Its ICoordinateSystemFeatureData, a new object per call.
    HRESULT GetDefinition(IDispatch** retval) override;
};

// The definition of a coordinate system: its frame in the space of the document that holds it.
class CoordinateSystemData final : public ComObject<SldWorks::ICoordinateSystemFeatureData> {
public:
    CoordinateSystemData(std::shared_ptr<Session> session,
                         std::shared_ptr<model::CoordinateSystem> system)
        : ComObject(std::move(session)), system_(std::move(system)) {}

    const char* kind() const override { return "CoordinateSystemData"; }

    HRESULT get_Transform(SldWorks::IMathTransform** retval) override;

private:
    std::shared_ptr<model::CoordinateSystem> system_;
};

} // namespace swhost
