#include <atl/TypeLibrary.h>

#include <atl/ModulePath.h>
#include <atl/RegObject.h>
#include <com/CaseFolding.h>
#include <com/Registry.h>
#include <com/Utf.h>
#include <win/Resources.h>

#include <cstdio>

namespace ATL {

namespace {

win::ResourceTable<const TypeLibraryDescription*>& libraries() {
    static win::ResourceTable<const TypeLibraryDescription*> table;
    return table;
}

com::WString wide(const std::string& text) {
    return com::utf8ToUtf16(text.c_str());
}

com::WString braced(const GUID& guid) {
    return wide(com::toString(guid));
}

com::WString versionText(const TypeLibraryDescription& library) {
    char text[16];
    std::snprintf(text, sizeof text, "%x.%x", library.majorVersion, library.minorVersion);
    return wide(text);
}

// Names come in as replacements, so that no name or path can change the script.
com::WString registrationScript(const TypeLibraryDescription& library) {
    com::WString script = u"HKCR { NoRemove TypeLib { NoRemove '%LIBID%' { ForceRemove "
                          u"'%VERSION%' = s '%HELP%' { 0 { win64 = s '%MODULE%' } "
                          u"FLAGS = s '0' HELPDIR = s '%HELPDIR%' } } } NoRemove Interface { ";
    for (std::size_t i = 0; i < library.interfaces.size(); ++i) {
        const com::WString n = wide(std::to_string(i));
        script += u"ForceRemove '%IID" + n + u"%' = s '%NAME" + n +
                  u"%' { ProxyStubClsid32 = s '{00020424-0000-0000-C000-000000000046}' "
                  u"TypeLib = s '%LIBID%' { val Version = s '%VERSION%' } } ";
    }
    return script + u"} }";
}

HRESULT runRegistration(HINSTANCE module, UINT id, bool registering) {
    const TypeLibraryDescription* library = findTypeLibraryResource(module, id);
    if (library == nullptr) {
        return TYPE_E_CANTLOADLIBRARY;
    }
    const com::WString path = modulePathOf(module);
    const com::WString folder = path.substr(0, path.find_last_of(u'/') + 1);
    CRegObject registrar;
    registrar.AddReplacement(u"LIBID", braced(library->libid).c_str());
    registrar.AddReplacement(u"VERSION", versionText(*library).c_str());
    registrar.AddReplacement(u"HELP", wide(library->helpString).c_str());
    registrar.AddReplacement(u"MODULE", path.c_str());
    registrar.AddReplacement(u"HELPDIR", folder.c_str());
    for (std::size_t i = 0; i < library->interfaces.size(); ++i) {
        const com::WString n = wide(std::to_string(i));
        const InterfaceDescription& described = library->interfaces[i];
        registrar.AddReplacement((u"IID" + n).c_str(), braced(described.iid).c_str());
        registrar.AddReplacement((u"NAME" + n).c_str(), wide(described.name).c_str());
    }
    const com::WString script = registrationScript(*library);
    if (registering) {
        return registrar.StringRegister(script.c_str());
    }
    HRESULT hr = registrar.StringUnregister(script.c_str());
    if (SUCCEEDED(hr)) {
        const com::WString libraryKey = u"TypeLib\\" + braced(library->libid);
        const std::string libraryPath =
            "HKEY_CLASSES_ROOT\\TypeLib\\" + com::toString(library->libid);
        if (com::registry::keyExists(libraryPath) && com::registry::subKeys(libraryPath).empty()) {
            const LSTATUS status = RegDeleteKeyW(HKEY_CLASSES_ROOT, libraryKey.c_str());
            hr = status == ERROR_SUCCESS ? S_OK
                                         : HRESULT_FROM_WIN32(static_cast<std::uint32_t>(status));
        }
    }
    return hr;
}

} // namespace

std::size_t MethodDescription::inputCount() const {
    std::size_t count = 0;
    for (const ParameterDescription& parameter : parameters) {
        count += parameter.retval ? 0 : 1;
    }
    return count;
}

bool sameName(const OLECHAR* name, const std::string& described) {
    std::size_t i = 0;
    for (; name[i] != u'\0' && i < described.size(); ++i) {
        const auto c = static_cast<unsigned char>(described[i]);
        if (c >= 0x80 || com::foldCase(name[i]) != com::foldCase(static_cast<char16_t>(c))) {
            return false;
        }
    }
    return name[i] == u'\0' && i == described.size();
}

const MethodDescription* InterfaceDescription::findMethod(DISPID id) const {
    for (const MethodDescription& method : methods) {
        if (method.id == id) {
            return &method;
        }
    }
    return nullptr;
}

const MethodDescription* InterfaceDescription::findMethod(const OLECHAR* name) const {
    for (const MethodDescription& method : methods) {
        if (sameName(name, method.name)) {
            return &method;
        }
    }
    return nullptr;
}

const InterfaceDescription* TypeLibraryDescription::findInterface(REFIID iid) const {
    for (const InterfaceDescription& described : interfaces) {
        if (described.iid == iid) {
            return &described;
        }
    }
    return nullptr;
}

TypeLibraryResource::TypeLibraryResource(UINT id, const TypeLibraryDescription& library)
    : ResourceEntry(libraries(), id, &library) {}

const TypeLibraryDescription* findTypeLibraryResource(HINSTANCE module, UINT id) {
    const TypeLibraryDescription* const* found = libraries().find(module, id);
    return found == nullptr ? nullptr : *found;
}

const TypeLibraryDescription* findTypeLibrary(REFGUID libid, WORD majorVersion, WORD minorVersion) {
    const TypeLibraryDescription* const* found =
        libraries().findIf([&](const TypeLibraryDescription* library) {
            return library->libid == libid && library->majorVersion == majorVersion &&
                   library->minorVersion == minorVersion;
        });
    return found == nullptr ? nullptr : *found;
}

HRESULT AtlRegisterTypeLib(HINSTANCE module, UINT id) {
    return runRegistration(module, id, true);
}

HRESULT AtlUnRegisterTypeLib(HINSTANCE module, UINT id) {
    return runRegistration(module, id, false);
}

} // namespace ATL
