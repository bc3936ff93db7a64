// Registry scripts as resources of the module that defines them (the "REGISTRY" resources
// of the platform's resource compiler), found by the module's handle and the resource id.
//
//   static const ATL::RegistryResource addinScript(101, R"rgs(HKCR { ... })rgs");
#pragma once

#include <com/Types.h>
#include <win/Handles.h>
#include <win/ResourceTable.h>

namespace ATL {

// Define at namespace scope; the text is UTF-8 and must outlive the entry.
class RegistryResource : public win::ResourceEntry<const char*> {
public:
    RegistryResource(UINT id, const char* script);
};

// The script, or null when the module has no registry resource with that id.
const char* findRegistryResource(HINSTANCE module, UINT id);

} // namespace ATL
