// Why the host could not create an object of a class its registry names, as the host tells
// the user: the class that is not registered, or the server module that does not load and
// the loader's reason.
#pragma once

#include <com/Types.h>

#include <string>

namespace swhost {

// For the failing result of CoCreateInstance on the class id in braces, such as "its module
// /opt/tree.so does not load: cannot open shared object file: No such file or directory".
std::string creationFailure(const std::string& classId, HRESULT result);

} // namespace swhost
