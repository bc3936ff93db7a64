// The registry keys of the server's classes, under HKEY_CLASSES_ROOT:
//   CLSID\{class id}            "<class> Class", value AppID = {application id}
//     InprocServer32            the module's path (no threading model)
//     TypeLib                   {type library id}
//     Control                   marks the class as a control
//   TypeLib\{type library id}\1.0   "<module> Type Library"
//   AppID\{application id}      "<module>"
// Unregistering removes these keys with what is below them and leaves their parents.
#pragma once

#include <com/Types.h>

#include <QString>

class QAxFactory;

namespace qax {

HRESULT registerServer(const QAxFactory& factory, const QString& modulePath,
                       const QString& moduleName);
HRESULT unregisterServer(const QAxFactory& factory);

} // namespace qax
