// Checked wrappers of the host's sketch calls. Each makes one host call and turns a failure
// into an exception. Coordinates are in the sketch's own space.
#pragma once

#include <atl/ComPtr.h>
#include <gsl/gsl>
#include <sldworks/SldWorks.h>

#include <array>

// The sketch of a sketch feature.
gsl::not_null<CComPtr<SldWorks::ISketch>> getSketch(gsl::not_null<CComPtr<IDispatch>> feature);
LONG getSketchContourCount(SldWorks::ISketch* sketch);
bool isSketch3D(SldWorks::ISketch* sketch);
// The face or reference plane the sketch lies on.
gsl::not_null<CComPtr<SldWorks::IEntity>> getSketchEntity(SldWorks::ISketch* sketch);
// Model space to sketch space; its inverse maps sketch coordinates to the model.
gsl::not_null<CComPtr<SldWorks::IMathTransform>> getSketchTo3DTransform(SldWorks::ISketch* sketch);

std::array<double, 3> getPointCoordinates(SldWorks::ISketchPoint* point);
// The sketch that owns a sketch point. Anything but S_OK with a sketch throws Utils::Failed.
gsl::not_null<CComPtr<SldWorks::ISketch>> getSketchPointSketch(SldWorks::ISketchPoint* sketchPoint);
