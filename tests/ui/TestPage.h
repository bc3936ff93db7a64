// A page of the framework for tests: its setting up is open to the test, and it writes down
// what the framework asks of it.
#pragma once

#include "ui/PropertyPageHandler.h"

#include <functional>
#include <string>
#include <vector>

class TestPage : public Ui::Details::PropertyPageHandler {
public:
    using PropertyPageHandler::addCheckbox;
    using PropertyPageHandler::addNumberBox;
    using PropertyPageHandler::addSelectionBox;
    using PropertyPageHandler::addTextEdit;
    using PropertyPageHandler::nextControlId;
    using PropertyPageHandler::setPage;
    using PropertyPageHandler::showMessage;
    using PropertyPageHandler::updateMessage;
    using PropertyPageHandler::validator;

    void tabClicked() override { calls.push_back("tabClicked"); }
    bool collectValues() override {
        calls.push_back("collectValues");
        return collectAnswer;
    }
    void fillControls() override {
        calls.push_back("fillControls");
        if (duringFill) {
            duringFill();
        }
    }
    void applyValues() override { calls.push_back("applyValues"); }

    std::vector<std::string> calls;
    bool collectAnswer = true;
    std::function<void()> duringFill;
};
