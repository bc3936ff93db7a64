// A host application with the host-call fixture documents, the host objects of those
// documents by their ids, and fault injection that checks every injected fault was reached.
#pragma once

#include "objects/Application.h"

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

class HostCallsTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const std::string& member : injected_) {
            EXPECT_EQ(session().faults.pending(member), 0) << "fault not reached: " << member;
        }
        session().faults.clear();
    }

    static std::string fixture(const std::string& name) {
        return std::string(HOST_CALLS_DATA_DIR) + "/" + name;
    }
    swhost::Document* open(const std::string& name, bool withView = true) {
        return application->open(fixture(name), withView);
    }
    swhost::Session& session() { return application->session(); }

    void inject(const std::string& member, swhost::Fault fault, int calls = 1) {
        session().faults.inject(member, fault, calls);
        injected_.push_back(member);
    }

    // The components leading to the object, then the object's own id.
    template <class Interface>
    CComPtr<Interface> object(swhost::Document* document,
                              std::initializer_list<swhost::model::ObjectId> ids) {
        const auto found = document->object(std::vector<swhost::model::ObjectId>(ids));
        CComPtr<Interface> cast;
        EXPECT_TRUE(found && SUCCEEDED(found.QueryInterface(&cast)))
            << "object " << *(ids.end() - 1);
        return cast;
    }

    CComPtr<swhost::Application> application = swhost::Application::create();

private:
    std::vector<std::string> injected_;
};

// Runs the call and gives the text of the exception of type E it throws.
template <class E, class Call> std::string thrownText(Call&& call) {
    try {
        call();
    } catch (const E& e) {
        return e.what();
    }
    return "no exception";
}
