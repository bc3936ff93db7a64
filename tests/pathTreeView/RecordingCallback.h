// The add-in's side of the menu choices, recording each call as "method(name)". Owned by the
// test, as the add-in owns its callbacks whatever their count.
#pragma once

#include "TestComObject.h"

#include "utils/Failed.h"
#include "utils/IToolPathCB.h"

#include <functional>
#include <string>
#include <vector>

namespace PathTreeViewTest {

class RecordingCallback : public TestSupport::CountedUnknown<IToolPathCB> {
public:
    void addToolPath() override { record("addToolPath()"); }
    void addSegment() override { record("addSegment()"); }
    void removeItem(const char* itemName) override {
        record("removeItem(" + std::string(itemName) + ")");
    }
    void changeToolPath() override { record("changeToolPath()"); }
    void changeSegment(const char* segmentName) override {
        record("changeSegment(" + std::string(segmentName) + ")");
    }

    std::vector<std::string> calls;
    // Runs after a call is recorded, so that a test can change the tree or throw as the
    // add-in does.
    std::function<void()> during;

private:
    void record(const std::string& call) {
        calls.push_back(call);
        if (during) {
            during();
        }
    }
};

} // namespace PathTreeViewTest
