// A toolpath controller that hands out the values a test gives it and writes down every call,
// so a test sees in which order the page calls it and with what.
#pragma once

#include "ui/IToolPathController.h"

#include <string>
#include <vector>

class RecordingController : public IToolPathController {
public:
    explicit RecordingController(ToolPathValues initial) : initial(std::move(initial)) {}

    ToolPathValues initialValues() const override {
        calls.push_back("initialValues");
        return initial;
    }
    std::string apply(const ToolPathValues& values) override {
        calls.push_back("apply");
        applied.push_back(values);
        return applyAnswer;
    }
    bool isNameValid(const std::string& name) const override {
        calls.push_back("isNameValid " + name);
        return name != refusedName;
    }
    void setTreeDisabled(bool disabled) override {
        calls.push_back(disabled ? "disable tree" : "enable tree");
    }
    // Not written down: the page asks it only to refuse OK.
    std::string targetMissing() const override { return missing; }

    ToolPathValues initial;
    std::string applyAnswer;
    std::string refusedName = "Taken";
    std::string missing;
    mutable std::vector<std::string> calls;
    std::vector<ToolPathValues> applied;
};
