/*
 * Keeps one raw pointer to the host application and asks it for the math utility; set must come
 * before getMathUtility, which throws again after reset.
 */
#include "utils/SldAppWrapper.h"

#include "utils/Exceptions.h"
#include "utils/MathWrappers.h"

SldWorks::ISldWorks* SldAppWrapper::application_ = nullptr;

void SldAppWrapper::set(SldWorks::ISldWorks* application) {
    application_ = application;
}

void SldAppWrapper::reset() {
    application_ = nullptr;
}

void SldAppWrapper::check() {
    if (application_ == nullptr) {
        throw Utils::Failed("Failed to use ISldWorks object. SldAppWrapper class.");
    }
}

gsl::not_null<CComPtr<SldWorks::IMathUtility>> SldAppWrapper::getMathUtility() {
    check();
    // The leading :: picks the free function; without it the name would find this member, which
    // takes no argument.
    return ::getMathUtility(application_);
}
