#include <activeqt/Registration.h>

#include <activeqt/QAxFactory.h>

#include <com/HResult.h>
#include <com/Registry.h>

namespace qax {

namespace {

LPCWSTR wide(const QString& text) {
    return reinterpret_cast<LPCWSTR>(text.utf16());
}

QString braced(const QUuid& id) {
    return id.toString().toUpper();
}

LSTATUS setString(HKEY key, const QString& name, const QString& value) {
    const auto size = static_cast<DWORD>((value.size() + 1) * sizeof(OLECHAR));
    return RegSetValueExW(key, name.isEmpty() ? nullptr : wide(name), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(value.utf16()), size);
}

// Creates the key below HKEY_CLASSES_ROOT with its default value and one optional named value.
LSTATUS writeKey(const QString& path, const QString& defaultValue,
                 const QString& valueName = QString(), const QString& value = QString()) {
    HKEY key = nullptr;
    LSTATUS status = RegCreateKeyExW(HKEY_CLASSES_ROOT, wide(path), 0, nullptr,
                                     REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) {
        return status;
    }
    if (!defaultValue.isNull()) {
        status = setString(key, QString(), defaultValue);
    }
    if (status == ERROR_SUCCESS && !valueName.isEmpty()) {
        status = setString(key, valueName, value);
    }
    RegCloseKey(key);
    return status;
}

LSTATUS removeKey(const QString& path) {
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, wide(path));
    return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status;
}

HRESULT toHResult(LSTATUS status) {
    return status == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(static_cast<std::uint32_t>(status));
}

} // namespace

HRESULT registerServer(const QAxFactory& factory, const QString& modulePath,
                       const QString& module) {
    const QString typeLib = braced(factory.typeLibID());
    const QString appId = braced(factory.appID());
    LSTATUS status = writeKey("TypeLib\\" + typeLib + "\\1.0", module + " Type Library");
    if (status == ERROR_SUCCESS) {
        status = writeKey("AppID\\" + appId, module);
    }
    for (const QString& key : factory.featureList()) {
        const QString classKey = "CLSID\\" + braced(factory.classID(key));
        if (status == ERROR_SUCCESS) {
            status = writeKey(classKey, key + " Class", "AppID", appId);
        }
        if (status == ERROR_SUCCESS) {
            status = writeKey(classKey + "\\InprocServer32", modulePath);
        }
        if (status == ERROR_SUCCESS) {
            status = writeKey(classKey + "\\TypeLib", typeLib);
        }
        if (status == ERROR_SUCCESS) {
            status = writeKey(classKey + "\\Control", QString());
        }
    }
    return toHResult(status);
}

HRESULT unregisterServer(const QAxFactory& factory) {
    LSTATUS status = ERROR_SUCCESS;
    for (const QString& key : factory.featureList()) {
        if (status == ERROR_SUCCESS) {
            status = removeKey("CLSID\\" + braced(factory.classID(key)));
        }
    }
    if (status == ERROR_SUCCESS) {
        status = removeKey("TypeLib\\" + braced(factory.typeLibID()));
    }
    if (status == ERROR_SUCCESS) {
        status = removeKey("AppID\\" + braced(factory.appID()));
    }
    return toHResult(status);
}

} // namespace qax
