// The host application, published process-wide from connect to disconnect for code that has
// no other way to reach it. Only the math utility is handed out.
#pragma once

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

class SldAppWrapper {
public:
    // No reference is taken: the add-in object holds one for as long as the pointer is set.
    static void set(SldWorks::ISldWorks* application);
    static void reset();
    // Throws Utils::Failed while no application is set.
    static void check();
    // Asked of the host anew at every call.
    static gsl::not_null<CComPtr<SldWorks::IMathUtility>> getMathUtility();

private:
    static SldWorks::ISldWorks* application_;
};
