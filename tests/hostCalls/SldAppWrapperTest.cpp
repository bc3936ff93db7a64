/*
 * Checks the wrapper that keeps the application pointer for the whole program and fetches the math
 * utility from it. That pointer is shared by all tests, so the fixture resets it after each one,
 * and a test must call set before it expects an answer from the host.
 */
#include "HostCallsTest.h"

#include "utils/Exceptions.h"
#include "utils/MathWrappers.h"
#include "utils/SldAppWrapper.h"

#include <gsl/gsl>

namespace {

using swhost::Fault;

class ApplicationPointer : public HostCallsTest {
protected:
    // The pointer is dropped before the base class ends its part, so the wrapper does not keep an
    // application beyond its test.
    void TearDown() override {
        SldAppWrapper::reset();
        HostCallsTest::TearDown();
    }
};

TEST_F(ApplicationPointer, UnsetPointerFailsWithoutAskingTheHost) {
    // This fault works as a tripwire: it is still pending at the end, so no call got through to
    // the host.
    session().faults.inject("ISldWorks::IGetMathUtility", Fault::failure(E_FAIL));
    const char* text = "Failed to use ISldWorks object. SldAppWrapper class.";
    EXPECT_EQ(thrownText<Utils::Failed>([] { SldAppWrapper::check(); }), text);
    EXPECT_EQ(thrownText<Utils::Failed>([] { SldAppWrapper::getMathUtility(); }), text);
    SldAppWrapper::set(application);
    SldAppWrapper::reset();
    EXPECT_EQ(thrownText<Utils::Failed>([] { SldAppWrapper::getMathUtility(); }), text);
    EXPECT_EQ(session().faults.pending("ISldWorks::IGetMathUtility"), 1);
    session().faults.clear();
}

TEST_F(ApplicationPointer, CallsGoToTheNewestApplication) {
    const CComPtr<swhost::Application> newer = swhost::Application::create();
    SldAppWrapper::set(application);
    SldAppWrapper::reset();
    SldAppWrapper::set(newer);
    // S_FALSE has the value 1, hence the code in the text. Only the newer application has this
    // fault, so meeting it shows which one was asked.
    newer->session().faults.inject("ISldWorks::IGetMathUtility", Fault::failure(S_FALSE));
    EXPECT_EQ(thrownText<Utils::ComStatusError>([] { SldAppWrapper::getMathUtility(); }),
              "Failed to get math utility. Function getMathUtility. error code : 1");
    EXPECT_NO_THROW(SldAppWrapper::getMathUtility());
}

TEST_F(ApplicationPointer, MathUtilityIsAskedForAtEveryCall) {
    SldAppWrapper::set(application);
    const auto first = SldAppWrapper::getMathUtility();
    EXPECT_NO_THROW(createMathPoint(first.get(), 1, 2, 3));
    // A stored utility from the first call would hide this failure.
    inject("ISldWorks::IGetMathUtility", Fault::failure(E_FAIL));
    EXPECT_EQ(thrownText<Utils::ComStatusError>([] { SldAppWrapper::getMathUtility(); }),
              "Failed to get math utility. Function getMathUtility. error code : -2147467259");
    inject("ISldWorks::IGetMathUtility", Fault::nullObject());
    EXPECT_THROW(SldAppWrapper::getMathUtility(), gsl::fail_fast);
}

} // namespace
