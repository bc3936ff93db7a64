#include <atl/RegistryResource.h>

#include <win/Resources.h>

#include <map>
#include <utility>

namespace ATL {

namespace {

using ScriptTable = std::map<std::pair<HINSTANCE, UINT>, const char*>;

ScriptTable& scripts() {
    static ScriptTable table;
    return table;
}

} // namespace

RegistryResource::RegistryResource(UINT id, const char* script)
    : module_(win::moduleHandleOf(this)), id_(id) {
    scripts()[{module_, id_}] = script;
}

RegistryResource::~RegistryResource() {
    scripts().erase({module_, id_});
}

const char* findRegistryResource(HINSTANCE module, UINT id) {
    const auto found = scripts().find({module, id});
    return found == scripts().end() ? nullptr : found->second;
}

} // namespace ATL
