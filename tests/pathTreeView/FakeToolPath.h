// A toolpath as the control reads it: a name, segment names, and the names it reports invalid.
#pragma once

#include "TestComObject.h"

#include "utils/IToolPathModelAdapter.h"

#include <set>
#include <string>
#include <vector>

namespace PathTreeViewTest {

class FakeToolPath : public TestSupport::CountedUnknown<IToolPathModelAdapter> {
public:
    FakeToolPath(std::string name, std::vector<std::string> segments)
        : name_(std::move(name)), segments_(std::move(segments)) {}

    const char* getName() const override { return name_.c_str(); }
    std::uint64_t getSegmentCount() const override { return segments_.size(); }
    const char* getSegmentName(std::uint64_t index) const override {
        return index < segments_.size() ? segments_[index].c_str() : "";
    }
    std::int32_t getItemStatus(const char* itemName) const override {
        askedNames.push_back(itemName);
        return invalidNames.count(itemName) ? 1 : 0;
    }

    std::set<std::string> invalidNames;
    // Every name asked for, in order.
    mutable std::vector<std::string> askedNames;

private:
    std::string name_;
    std::vector<std::string> segments_;
};

} // namespace PathTreeViewTest
