// Registering an in-process server as its installer does: the module is loaded and its own
// DllRegisterServer (or DllUnregisterServer) writes into the registry in use.
#pragma once

#include <string>

namespace swhost::cli {

enum class Registration { Register, Unregister };

// Throws std::runtime_error naming the module and the reason when it does not load, lacks the
// entry point or the entry point fails.
void runRegistration(const std::string& modulePath, Registration registration);

} // namespace swhost::cli
