// The connected application as the system reaches it for points and vectors: published for as
// long as this object lives.
#pragma once

#include "utils/SldAppWrapper.h"

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

namespace TestSupport {

class PublishedApplication {
public:
    explicit PublishedApplication(SldWorks::ISldWorks* application) {
        SldAppWrapper::set(application);
    }
    ~PublishedApplication() { SldAppWrapper::reset(); }
    PublishedApplication(const PublishedApplication&) = delete;
    PublishedApplication& operator=(const PublishedApplication&) = delete;
};

} // namespace TestSupport
