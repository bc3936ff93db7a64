/*
 * Creates the handles in two ways: from a stored text, which is only kept, or from a selected
 * object, which is first queried for the interface its handle needs. The handles keep the plain
 * document pointer, so the document must outlive them.
 */
#include "swImplementation/HandleFactories.h"

#include "utils/QueryInterface.h"
#include "utils/ThrowIfFailed.h"

#include <utility>

using namespace SldWorks;

namespace SolidWorksImplementation {

std::unique_ptr<CoordinateSystem> makeCoordinateSystem(gsl::not_null<IModelDoc2*> document,
                                                       const std::string& reference) {
    // The text is not looked up here, so one that no longer matches anything shows up only at
    // validate().
    return std::make_unique<CoordinateSystem>(document, reference);
}

std::unique_ptr<SketchItem> makeSketchItem(gsl::not_null<IModelDoc2*> document,
                                           const std::string& reference) {
    return std::make_unique<SketchItem>(document, reference);
}

std::unique_ptr<SketchPoint> makeSketchPoint(gsl::not_null<IModelDoc2*> document,
                                             const std::string& reference) {
    return std::make_unique<SketchPoint>(document, reference);
}

std::unique_ptr<CoordinateSystem>
makeCoordinateSystemFromSelection(gsl::not_null<IModelDoc2*> document,
                                  CComPtr<IDispatch> selected) {
    // The selection must not be empty, as not_null checks that before the query. The pointer came
    // by value, so moving it leaves the caller's own untouched.
    const auto feature =
        queryInterface<IFeature>(gsl::not_null<CComPtr<IDispatch>>(std::move(selected)));
    return std::make_unique<CoordinateSystem>(document, feature.get());
}

std::unique_ptr<SketchItem> makeSketchItemFromSelection(gsl::not_null<IModelDoc2*> document,
                                                        CComPtr<IDispatch> selected) {
    const auto feature =
        queryInterface<IFeature>(gsl::not_null<CComPtr<IDispatch>>(std::move(selected)));
    // The selection is the feature in the tree, not the sketch itself, so the sketch is fetched
    // from it and then queried for ISketch.
    CComPtr<IDispatch> specific;
    throwIfFailed(feature.get()->GetSpecificFeature2(&specific),
                  "Failed in function IFeature::GetSpecificFeature2().");
    return std::make_unique<SketchItem>(document, queryInterface<ISketch>(specific).get());
}

std::unique_ptr<SketchPoint> makeSketchPointFromSelection(gsl::not_null<IModelDoc2*> document,
                                                          CComPtr<IDispatch> selected) {
    // A sketch point is selected directly, without a feature around it, so one query is enough.
    const auto point =
        queryInterface<ISketchPoint>(gsl::not_null<CComPtr<IDispatch>>(std::move(selected)));
    return std::make_unique<SketchPoint>(document, point.get());
}

} // namespace SolidWorksImplementation
