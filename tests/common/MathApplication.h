// An application that serves only the host's math utility, so that points, vectors and
// transforms can be made without opening documents. Faults are injected through its session.
// Publishing it needs the host calls (toolpath_host_calls).
#pragma once

#include "IdleApplication.h"
#include "PublishedApplication.h"

#include "objects/MathUtility.h"

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <gtest/gtest.h>

#include <memory>

namespace TestSupport {

class MathApplication final : public IdleApplication {
public:
    using IdleApplication::IdleApplication;

    const char* kind() const override { return "MathApplication"; }

    HRESULT IGetMathUtility(SldWorks::IMathUtility** retval) override {
        if (retval == nullptr) {
            return E_POINTER;
        }
        *retval = new swhost::MathUtility(sharedSession());
        (*retval)->AddRef();
        return S_OK;
    }
};

// A math-only application in a session of its own, published while it lives.
class PublishedMathApplication {
public:
    std::shared_ptr<swhost::Session> session = std::make_shared<swhost::Session>();
    CComPtr<SldWorks::ISldWorks> application{new MathApplication(session)};

private:
    PublishedApplication published{application};
};

// The fixture of tests that make points and vectors without documents.
class WithMathApplication : public ::testing::Test, protected PublishedMathApplication {};

} // namespace TestSupport
