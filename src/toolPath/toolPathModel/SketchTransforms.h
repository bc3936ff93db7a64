// The transforms that carry sketch coordinates into the document: the sketch's own, and that
// of the assembly component the sketch lies in.
#pragma once

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

// Sketch space to the space of the document (or of the component's part) that holds it.
gsl::not_null<CComPtr<SldWorks::IMathTransform>>
getSketchInverseTransform(gsl::not_null<SldWorks::ISketch*> sketch);

// Component part space to assembly space; empty for a sketch in no component.
CComPtr<SldWorks::IMathTransform>
getSketchComponentTransform(gsl::not_null<SldWorks::ISketch*> sketch);
