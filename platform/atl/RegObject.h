// The registrar: runs a registry script (.rgs) against the registry, registering or
// unregistering what it describes.
//
//   HKCR
//   {
//       NoRemove CLSID
//       {
//           ForceRemove {D8D9E28D-C4A6-4F51-8CB4-6AAE1FECC26F} = s 'SwAddin Class'
//           {
//               val AppID = s '%APPID%'
//               InprocServer32 = s '%MODULE%' { val ThreadingModel = s 'Both' }
//           }
//       }
//   }
//
// Keys are names or 'quoted names' ('' inside quotes is one quote); a lone { or } opens or
// closes a block. `= s 'text'` / `= d 'number'` set the default value, `val Name = ...` a
// named value. %NAME% is replaced inside names and values (%% is one %), so replaced text
// never changes the script's structure.
//
// Registering: a ForceRemove key loses its subtree first, a Delete key is only deleted; every
// key is then created and its values set. Unregistering: NoRemove keys (and the roots) stay,
// losing only the named values listed for them, while their sub-keys are processed; every
// other key is deleted with its subtree. A key whose name is empty (an empty replacement) is
// its parent: registering sets the parent's values, unregistering removes only those values.
// A malformed script or an unknown replacement is refused with DISP_E_EXCEPTION before the
// registry is touched; otherwise the first failing registry call stops the run with its code.
#pragma once

#include <com/HResult.h>
#include <win/Handles.h>

#include <utility>
#include <vector>

namespace ATL {

struct _ATL_REGMAP_ENTRY {
    LPCOLESTR szKey;
    LPCOLESTR szData;
};

class CRegObject {
public:
    // Names compare without regard to ASCII case; a later replacement of a name wins.
    // E_INVALIDARG for a null name or text.
    HRESULT AddReplacement(LPCOLESTR key, LPCOLESTR item);
    HRESULT ClearReplacements();

    HRESULT StringRegister(LPCOLESTR script);
    HRESULT StringUnregister(LPCOLESTR script);
    // The module's registry resource `id` (RegistryResource.h); a missing one gives
    // HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND).
    HRESULT ResourceRegister(HINSTANCE module, UINT id);
    HRESULT ResourceUnregister(HINSTANCE module, UINT id);

private:
    HRESULT run(const com::WString& script, bool registering) const;
    HRESULT runResource(HINSTANCE module, UINT id, bool registering) const;

    std::vector<std::pair<com::WString, com::WString>> replacements_;
};

constexpr std::uint32_t ERROR_RESOURCE_NAME_NOT_FOUND = 1814;

} // namespace ATL
