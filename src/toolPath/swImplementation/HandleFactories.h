// Handles made from stored reference texts (unresolved until validated) and from objects the
// user selected in a page (resolved, their reference text taken at once).
#pragma once

#include "swImplementation/CoordinateSystem.h"
#include "swImplementation/SketchItem.h"
#include "swImplementation/SketchPoint.h"

#include <atl/ComPtr.h>
#include <gsl/gsl>
#include <sldworks/SldWorks.h>

#include <memory>
#include <string>

namespace SolidWorksImplementation {

std::unique_ptr<CoordinateSystem>
makeCoordinateSystem(gsl::not_null<SldWorks::IModelDoc2*> document, const std::string& reference);
std::unique_ptr<SketchItem> makeSketchItem(gsl::not_null<SldWorks::IModelDoc2*> document,
                                           const std::string& reference);
std::unique_ptr<SketchPoint> makeSketchPoint(gsl::not_null<SldWorks::IModelDoc2*> document,
                                             const std::string& reference);

// Any feature is accepted; one of another kind fails only in getTransform.
std::unique_ptr<CoordinateSystem>
makeCoordinateSystemFromSelection(gsl::not_null<SldWorks::IModelDoc2*> document,
                                  CComPtr<IDispatch> selected);
// The selected object is a sketch feature.
std::unique_ptr<SketchItem>
makeSketchItemFromSelection(gsl::not_null<SldWorks::IModelDoc2*> document,
                            CComPtr<IDispatch> selected);
std::unique_ptr<SketchPoint>
makeSketchPointFromSelection(gsl::not_null<SldWorks::IModelDoc2*> document,
                             CComPtr<IDispatch> selected);

} // namespace SolidWorksImplementation
