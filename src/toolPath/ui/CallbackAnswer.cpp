/*
 * Joins a failed page callback's name and its reason into a local text that ends with the call.
 */
#include "ui/CallbackAnswer.h"

#include <string>

namespace Ui::Details {

void dropFailureText(const char* callback, const std::exception& failure) noexcept {
    // Joining strings can itself throw when memory runs out, and an exception leaving a noexcept
    // function would end the process.
    try {
        const std::string text =
            std::string("Error in function Ui::Details::PropertyPageHandler::") + callback + ": " +
            failure.what();
    } catch (...) {
    }
}

} // namespace Ui::Details
