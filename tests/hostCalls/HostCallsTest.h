// A host application with the host-call fixture documents, the host objects of those
// documents by their ids, and fault injection that checks every injected fault was reached.
#pragma once

#include "HostApplication.h"
#include "TestData.h"
#include "ThrownText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class HostCallsTest : public TestSupport::HostApplication {
protected:
    void TearDown() override {
        for (const std::string& member : injected_) {
            EXPECT_EQ(session().faults.pending(member), 0) << "fault not reached: " << member;
        }
        session().faults.clear();
    }

    static std::string fixture(const std::string& name) {
        return TestSupport::testData("hostCalls/" + name);
    }
    swhost::Document* open(const std::string& name, bool withView = true) {
        return HostApplication::open("hostCalls/" + name, withView);
    }

    void inject(const std::string& member, swhost::Fault fault, int calls = 1) {
        session().faults.inject(member, fault, calls);
        injected_.push_back(member);
    }

private:
    std::vector<std::string> injected_;
};

using TestSupport::thrownText;
