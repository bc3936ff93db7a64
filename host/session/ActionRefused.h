// An action of a user session that cannot be done as asked; its text is the reason.
#pragma once

#include <stdexcept>

namespace swhost::session {

class ActionRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace swhost::session
