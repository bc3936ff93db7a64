#include <atl/RegistryResource.h>

namespace ATL {

namespace {

win::ResourceTable<const char*>& scripts() {
    static win::ResourceTable<const char*> table;
    return table;
}

} // namespace

RegistryResource::RegistryResource(UINT id, const char* script)
    : ResourceEntry(scripts(), id, script) {}

const char* findRegistryResource(HINSTANCE module, UINT id) {
    const char* const* found = scripts().find(module, id);
    return found == nullptr ? nullptr : *found;
}

} // namespace ATL
