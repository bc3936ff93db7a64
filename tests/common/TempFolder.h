// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace TestSupport {

// Creates a uniquely named folder on construction and deletes it on destruction; it cannot be
// copied, since two owners would delete the same folder.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six trailing X characters in place, so the pattern must be a
        // writable string and holds the real path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "toolpath-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a folder from " + pattern);
        }
        path_ = pattern;
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

} // namespace TestSupport
