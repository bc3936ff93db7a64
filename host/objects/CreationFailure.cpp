/*
 * Turns the result of a failed creation into a phrase for the user, naming the server module the
 * registry gives for the class.
 */
#include "objects/CreationFailure.h"

#include "objects/ApplicationAddins.h"

#include <com/ComCreation.h>
#include <com/Registry.h>

namespace swhost {

std::string creationFailure(const std::string& classId, HRESULT result) {
    const std::string server = "HKEY_CLASSES_ROOT\\CLSID\\" + classId + "\\InprocServer32";
    // A class without this registry value gives an empty module name, so a message can still be
    // built.
    const std::string module = com::registry::stringValue(server).value_or("");
    if (result == REGDB_E_CLASSNOTREG) {
        return "its class " + classId + " is not registered";
    }
    if (result == HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND)) {
        const std::string reason = com::moduleLoadFailure(module);
        return "its module " + module + " does not load" + (reason.empty() ? "" : ": " + reason);
    }
    if (result == CO_E_ERRORINDLL) {
        return "its module " + module + " has no DllGetClassObject";
    }
    return "creating it failed with " + resultText(result);
}

} // namespace swhost
