#include <atl/ModulePath.h>

#include <com/Utf.h>

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace ATL {

com::WString modulePathOf(HINSTANCE module) {
    Dl_info info{};
    if (module == nullptr || dladdr(module, &info) == 0 || info.dli_fbase != module) {
        return com::WString();
    }
    std::error_code error;
    std::filesystem::path path = std::filesystem::canonical(info.dli_fname, error);
    // The program itself may be known only by the name it was started with.
    if (error) {
        path = std::filesystem::read_symlink("/proc/self/exe", error);
    }
    return error ? com::WString() : com::utf8ToUtf16(path.c_str());
}

} // namespace ATL
