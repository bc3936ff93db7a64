// One checked host call with the host member it makes and its failure message, so that the
// same fault can be tried on every call of a table.
#pragma once

#include "utils/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

struct HostCallRow {
    const char* member;
    std::function<void()> call;
    std::string message;
};

// A failure code throws Utils::ComStatusError with the message and the code.
inline void expectComStatusError(const std::function<void()>& call, const std::string& message,
                                 HRESULT code) {
    try {
        call();
        ADD_FAILURE() << "no exception for \"" << message << "\"";
    } catch (const Utils::ComStatusError& error) {
        EXPECT_EQ(error.what(), message + " error code : " + std::to_string(code));
        EXPECT_EQ(error.code(), code);
    }
}

// The exception's type and exact text.
template <class Exception>
void expectThrowsWithText(const std::function<void()>& call, const std::string& text) {
    try {
        call();
        ADD_FAILURE() << "no exception, expected \"" << text << "\"";
    } catch (const Exception& error) {
        EXPECT_EQ(std::string(error.what()), text);
    }
}
