// Checked host calls on a manipulator and its drag arrow.
#pragma once

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

// For a drag arrow, an object answering IDragArrowManipulator; a null answer that passed the
// HRESULT check throws gsl::fail_fast.
gsl::not_null<CComPtr<IDispatch>> getSpecificManipulator(SldWorks::IManipulator* manipulator);

void putDirection(SldWorks::IDragArrowManipulator* arrow, SldWorks::IMathVector* direction);
void putFixedLength(SldWorks::IDragArrowManipulator* arrow, bool fixed);
// Metres.
void putLength(SldWorks::IDragArrowManipulator* arrow, double length);
// Model space.
void putOrigin(SldWorks::IDragArrowManipulator* arrow, SldWorks::IMathPoint* origin);

void showManipulator(SldWorks::IManipulator* manipulator, SldWorks::IModelDoc2* document);
