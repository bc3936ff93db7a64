#include "utils/CurveWrappers.h"

#include "utils/Exceptions.h"
#include "utils/ThrowIfFailed.h"
#include "utils/VariantConversion.h"

#include <atl/ComVariant.h>

#include <vector>

using namespace SldWorks;

std::array<double, 3> getCurvePointEvaluate(ICurve* curve, double t) {
    CComVariant data;
    throwIfFailed(curve->Evaluate2(t, 0, &data),
                  "Can't get evaluate curve parametr. In function getCurvePointEvaluate().");
    // Derivatives may follow the point; only the point is used.
    const std::vector<double> values = variantToVector<double>(data);
    if (values.size() < 3) {
        throw Utils::Failed(
            "Failed to get evaluated data from curve. In function getCurvePointEvaluate().");
    }
    return {values[0], values[1], values[2]};
}

double getCurveReverseEval(ICurve* curve, double x, double y, double z) {
    double parameter = 0.0;
    throwIfFailed(curve->ReverseEvaluate(x, y, z, &parameter),
                  "Can't calculate u parameters for xyz coordinates. In function "
                  "getCurveReverseEval().");
    return parameter;
}

std::array<double, 2> getCurveEndParameters(ICurve* curve, const std::string& message) {
    double startParameter = 0.0;
    double endParameter = 0.0;
    VARIANT_BOOL isClosed = VARIANT_FALSE;
    VARIANT_BOOL isPeriodic = VARIANT_FALSE;
    VARIANT_BOOL success = VARIANT_FALSE;
    const HRESULT hr =
        curve->GetEndParams(&startParameter, &endParameter, &isClosed, &isPeriodic, &success);
    if (hr != S_OK || !toBool(success)) {
        throw Utils::Failed(message);
    }
    return {startParameter, endParameter};
}
