// Whether a choice on the segment page gives the segment any path: the export leaves out a
// segment without one, so the page accepts no such choice.
#pragma once

#include "swImplementation/Document.h"

#include <atl/ComPtr.h>

// The path of a segment on the selected sketch, from the selected start point when one is
// given (else null), with or without flip, computed as the export computes it, with the
// document's toolpath tolerance.
bool yieldsPath(SolidWorksImplementation::Document& document, const CComPtr<IDispatch>& sketch,
                const CComPtr<IDispatch>& startPoint, bool flip);
