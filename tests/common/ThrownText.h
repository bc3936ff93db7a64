// The text of the exception of type E that the call throws; "no exception" when it throws none.
#pragma once

#include <string>

namespace TestSupport {

template <class E, class Call> std::string thrownText(Call&& call) {
    try {
        call();
    } catch (const E& e) {
        return e.what();
    }
    return "no exception";
}

} // namespace TestSupport
