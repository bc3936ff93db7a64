// The handler around the control's slots: no exception leaves them, whether it comes from the
// control or from the add-in's callbacks. There is no log, so the text is composed only to be
// seen in a debugger, and then dropped.
#pragma once

#include <exception>
#include <string>

template <class Body> void handleSlot(const char* operation, Body&& body) {
    try {
        body();
    } catch (const std::exception& failure) {
        try {
            const std::string text =
                std::string("Error in function ToolPathTree::") + operation + ": " + failure.what();
            static_cast<void>(text);
        } catch (...) {
        }
    } catch (...) {
    }
}
