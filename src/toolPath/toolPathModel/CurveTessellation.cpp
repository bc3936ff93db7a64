/*
 * Gets the points of each chained curve from the host in sketch space, carries them into the model
 * and joins them into one list. tess goes through the chain in order, passes both ends of a
 * segment as coordinate arrays and hands the flat list of numbers it gets back to
 * convertTessellation, which makes the points, applies the transforms and turns reversed records
 * round. A failed tessellation throws, so the caller gets no partial path.
 */
#include "toolPathModel/CurveTessellation.h"

#include "utils/MathWrappers.h"
#include "utils/SldAppWrapper.h"
#include "utils/ThrowIfFailed.h"
#include "utils/VariantConversion.h"

#include <algorithm>
#include <cstddef>
#include <utility>

using SldWorks::IMathTransform;

std::vector<Point> tess(const Chain& chain, IMathTransform* componentTransform,
                        gsl::not_null<IMathTransform*> sketchToModel, double tolerance) {
    std::vector<Point> points;
    for (const auto& segment : chain) {
        CComVariant start =
            createCoordinateArray(segment.start.getX(), segment.start.getY(), segment.start.getZ());
        CComVariant end =
            createCoordinateArray(segment.end.getX(), segment.end.getY(), segment.end.getZ());
        CComVariant tessellation;
        // Always from the segment's own start to its own end; a reversed record is turned
        // round after the conversion.
        const HRESULT hr =
            segment.curve->GetTessPts(chordTolerance, tolerance, start, end, &tessellation);
        start.Clear();
        end.Clear();
        throwIfFailed(hr, "Can't get curve tesselation points. In function tess().");
        auto converted = convertTessellation(variantToVector<double>(tessellation),
                                             componentTransform, sketchToModel, segment);
        if (points.empty()) {
            points = std::move(converted);
        } else {
            points.insert(points.end(), converted.begin(), converted.end());
        }
    }
    return points;
}

CComVariant createCoordinateArray(double x, double y, double z) {
    return vectorDoubleToSafeArray({x, y, z});
}

std::vector<Point> convertTessellation(const std::vector<double>& values,
                                       IMathTransform* componentTransform,
                                       gsl::not_null<IMathTransform*> sketchToModel,
                                       const OrientedSegment& segment) {
    const auto mathUtility = SldAppWrapper::getMathUtility();
    std::vector<Point> points;
    points.reserve(values.size() / 3);
    // Comparing k + 2 with the size also copes with an empty array, where size() - 2 would wrap
    // round. Seven values give two points, from k = 0 and k = 3; at k = 6 the test 8 < 7 fails and
    // the leftover value is dropped.
    for (std::size_t k = 0; k + 2 < values.size(); k += 3) {
        const auto sketchPoint =
            createMathPoint(mathUtility.get().p, values[k], values[k + 1], values[k + 2]);
        auto modelPoint = getTransformed(sketchPoint.get().p, sketchToModel);
        // This acts on the result of sketchToModel and must stay second, since swapping two
        // transforms generally gives another position.
        if (componentTransform != nullptr) {
            modelPoint = getTransformed(modelPoint.get().p, componentTransform);
        }
        points.emplace_back(modelPoint);
    }
    // Without this the path would jump to the far end of a reversed segment and run back along it.
    if (segment.reversed) {
        std::reverse(points.begin(), points.end());
    }
    return points;
}
