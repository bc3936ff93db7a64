/*
 * Keeps a registry as a tree of keys and values in memory, optionally backed by a file. Each Reg
 * function that changes the tree runs inside change(): beginChange locks and rereads the file, the
 * function's body edits the tree and has persist() write it whole, and endChange lets the lock go.
 * Opens and queries use the tree in memory without touching the file. The tree, the open handles,
 * the lock and the last failure text live in the single object that state() returns.
 */
#include <com/Registry.h>

#include <com/CaseFolding.h>
#include <com/FileReplacement.h>
#include <com/RegistryFile.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <unordered_set>

// A handle keeps the key's path and not a pointer to the key, because rereading the file replaces
// the whole tree. Each use looks the key up again.
struct HKEY__ {
    std::size_t root;
    std::vector<std::u16string> path;
};

using namespace com::registry;

namespace {

struct RegistryState {
    Roots roots;
    std::unordered_set<HKEY__*> openKeys;
    std::optional<std::string> file;
    // The file's lock while a change holds it, and how many changes hold it.
    int lockFile = -1;
    // Stays 0 while no file is in use, since beginChange counts only with a file.
    int changes = 0;
    // Why the newest change that could not be written was not: the result code alone does
    // not say which file or what the system answered.
    std::string writeFailure;
};

RegistryState& state() {
    static RegistryState registry;
    return registry;
}

// A null name means the same as an empty one.
std::u16string nameOf(LPCWSTR text) {
    return text ? std::u16string(text) : std::u16string();
}

// Control characters would break the lines of the file.
bool printable(const std::u16string& name) {
    for (char16_t c : name) {
        if (c < 0x20) {
            return false;
        }
    }
    return true;
}

// The root and the path of an open key; false for a key that is neither a root nor open.
bool resolve(HKEY key, std::size_t& root, std::vector<std::u16string>& path) {
    // The predefined roots are numbers dressed as pointers: 0x80000000 is root 0, 0x80000001 the
    // next. They must be sorted out before anything dereferences the handle.
    const auto bits = reinterpret_cast<std::uintptr_t>(key);
    if (bits >= 0x80000000u && bits < 0x80000000u + rootCount) {
        root = bits - 0x80000000u;
        path.clear();
        return true;
    }
    auto& registry = state();
    // Membership is checked before the handle is read, so a closed or made-up handle is refused
    // without touching its memory.
    if (registry.openKeys.count(key) == 0) {
        return false;
    }
    root = key->root;
    path = key->path;
    return true;
}

void clear(RegistryState& registry) {
    for (auto& root : registry.roots) {
        root.subKeys.clear();
        root.values.clear();
    }
}

// Reads the registry file into `registry`'s roots, leaving them as they were when it cannot.
void readFile(const std::string& path, RegistryState& registry) {
    RegistryState fresh;
    std::ifstream in(path, std::ios::binary);
    // A file that does not exist yet counts as an empty registry.
    if (in) {
        parse(path, in, fresh.roots);
        if (in.bad()) {
            throw std::runtime_error("Cannot read registry file " + path + ": " +
                                     std::strerror(errno));
        }
    }
    // Reached only after a complete parse. The old tree dies with `fresh`, so Key pointers
    // obtained earlier are invalid from here on.
    std::swap(registry.roots, fresh.roots);
}

// Every change reads the file, changes it and writes it while holding an exclusive lock on a
// lock file beside it, so that changes by processes running at once all land. The lock is
// taken once for nested changes and the file read when it is taken.
void beginChange() {
    auto& registry = state();
    // The order matters: without a file nothing is counted. The outermost change sees 0 and goes
    // on to lock; a nested one sees more, and works on the tree already read.
    if (!registry.file || registry.changes++ > 0) {
        return;
    }
    const std::string lockPath = *registry.file + ".lock";
    // The lock sits on a file of its own because replaceFile renames a new file over the registry
    // file, and a lock on the replaced one would not hold off processes opening the new one.
    // O_CLOEXEC keeps a program started meanwhile from inheriting the descriptor and with it the
    // lock.
    const int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock < 0 || flock(lock, LOCK_EX) != 0) {
        // Saved first, as close may overwrite errno.
        const int error = errno;
        if (lock >= 0) {
            close(lock);
        }
        // Takes the count back so that the next change tries to lock again and does not pass for a
        // nested one.
        --registry.changes;
        throw std::runtime_error("cannot lock the registry file " + *registry.file + ": " +
                                 std::strerror(error));
    }
    registry.lockFile = lock;
    try {
        readFile(*registry.file, registry);
    } catch (...) {
        // No endChange follows a beginChange that throws, so the lock and the count are undone
        // here.
        close(lock);
        registry.lockFile = -1;
        --registry.changes;
        throw;
    }
}

void endChange() {
    auto& registry = state();
    // A count of 0 means no lock was taken, as in memory mode; a count still above 0 after the
    // decrement leaves the lock to the outer change.
    if (registry.changes == 0 || --registry.changes > 0) {
        return;
    }
    // Closing the descriptor releases the lock; the lock file itself stays on disk.
    close(registry.lockFile);
    registry.lockFile = -1;
}

// The change's status, or why the registry file could not be locked and read for it.
template <class Change> LSTATUS change(Change make) {
    try {
        beginChange();
    } catch (const std::runtime_error& failure) {
        // The caller gets only a status code, so the text is kept for writeFailure().
        state().writeFailure = failure.what();
        return ERROR_WRITE_FAULT;
    }
    // `make` has to look its keys up itself: beginChange may just have replaced the tree.
    const LSTATUS status = make();
    endChange();
    return status;
}

// Replaces the file whole, so that a failed write leaves the previous registry intact.
LSTATUS persist() {
    auto& registry = state();
    if (!registry.file) {
        return ERROR_SUCCESS;
    }
    try {
        com::replaceFile(*registry.file, com::registry::dump());
    } catch (const std::runtime_error& failure) {
        // The edit stays in the tree in memory after a failed write, until the next outermost
        // change rereads the file.
        registry.writeFailure =
            "cannot write the registry file " + *registry.file + ": " + failure.what();
        return ERROR_WRITE_FAULT;
    }
    return ERROR_SUCCESS;
}

// The key a root or an open handle names, with its root and path; ERROR_KEY_DELETED when the
// key went after the handle was opened.
LSTATUS keyOf(HKEY key, Key*& found, std::size_t& root, std::vector<std::u16string>& path) {
    if (!resolve(key, root, path)) {
        return ERROR_INVALID_HANDLE;
    }
    found = find(state().roots[root], path);
    return found ? ERROR_SUCCESS : ERROR_KEY_DELETED;
}

LSTATUS keyOf(HKEY key, Key*& found) {
    std::size_t root;
    std::vector<std::u16string> path;
    return keyOf(key, found, root, path);
}

// The key that `key` and `subKey` name, or the reason there is none.
LSTATUS locate(HKEY key, LPCWSTR subKey, Key*& found, std::size_t& root,
               std::vector<std::u16string>& path) {
    Key* base = nullptr;
    if (const LSTATUS status = keyOf(key, base, root, path); status != ERROR_SUCCESS) {
        return status;
    }
    const auto names = splitPath(nameOf(subKey));
    found = find(*base, names);
    // `path` now runs from the root through the handle's key to the subkey. openHandle stores it,
    // and removeKey finds the parent from it.
    path.insert(path.end(), names.begin(), names.end());
    return found ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

HKEY openHandle(std::size_t root, std::vector<std::u16string> path) {
    // The handle belongs to the open set until RegCloseKey removes and deletes it.
    auto* handle = new HKEY__{root, std::move(path)};
    state().openKeys.insert(handle);
    return handle;
}

bool parseKeyPath(const std::string& keyPath, Key*& found) {
    const auto names = splitPath(toUtf16(keyPath));
    // rootCount doubles as "no such root". Giving it to an empty path as well makes sure that
    // names[0] and begin() + 1 below exist.
    const std::size_t root = names.empty() ? rootCount : rootNamed(names[0]);
    if (root == rootCount) {
        return false;
    }
    found = find(state().roots[root], {names.begin() + 1, names.end()});
    return found != nullptr;
}

// The pointer leads into the tree, so it is good only until the next change or reload.
const Value* valueAt(const std::string& keyPath, const std::string& valueName) {
    Key* key = nullptr;
    if (!parseKeyPath(keyPath, key)) {
        return nullptr;
    }
    return findValue(*key, toUtf16(valueName));
}

} // namespace

LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM, const void*,
                        HKEY* result, DWORD* disposition) {
    return change([&]() -> LSTATUS {
        if (!result) {
            return ERROR_INVALID_PARAMETER;
        }
        *result = nullptr;
        Key* current = nullptr;
        std::size_t root;
        std::vector<std::u16string> path;
        if (const LSTATUS status = keyOf(key, current, root, path); status != ERROR_SUCCESS) {
            return status;
        }
        const auto names = splitPath(nameOf(subKey));
        // All names are checked before the first key is made, so a bad name further down the path
        // leaves no half of it behind.
        for (const auto& name : names) {
            if (!printable(name)) {
                return ERROR_INVALID_PARAMETER;
            }
        }
        // This `make` creates keys in the tree; it is not the parameter of change().
        const bool created = make(current, names);
        path.insert(path.end(), names.begin(), names.end());
        if (disposition) {
            *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
        }
        // Opening a key that was already there changes nothing and needs no write. The handle is
        // made only after a successful write, so a failure leaves `*result` null.
        if (created) {
            if (const LSTATUS status = persist(); status != ERROR_SUCCESS) {
                return status;
            }
        }
        *result = openHandle(root, std::move(path));
        return ERROR_SUCCESS;
    });
}

LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM, HKEY* result) {
    if (!result) {
        return ERROR_INVALID_PARAMETER;
    }
    *result = nullptr;
    Key* found = nullptr;
    std::size_t root;
    std::vector<std::u16string> path;
    // Looks only at the tree in memory: a key added by another process shows up after this process
    // next rereads the file.
    if (const LSTATUS status = locate(key, subKey, found, root, path); status != ERROR_SUCCESS) {
        return status;
    }
    *result = openHandle(root, std::move(path));
    return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key) {
    std::size_t root;
    std::vector<std::u16string> path;
    if (!resolve(key, root, path)) {
        return ERROR_INVALID_HANDLE;
    }
    // A predefined root is not in the set, so closing one succeeds and deletes nothing. Closing a
    // handle a second time already failed in resolve.
    if (state().openKeys.erase(key) != 0) {
        delete key;
    }
    return ERROR_SUCCESS;
}

LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data,
                       DWORD size) {
    return change([&]() -> LSTATUS {
        Key* found = nullptr;
        if (const LSTATUS status = keyOf(key, found); status != ERROR_SUCCESS) {
            return status;
        }
        const std::u16string name = nameOf(valueName);
        // Null data is fine with size 0 and stores an empty value.
        if ((size > 0 && !data) || !printable(name)) {
            return ERROR_INVALID_PARAMETER;
        }
        std::vector<BYTE> bytes(data, data + size);
        // An existing value gets the new type and data but keeps its stored name and its place in
        // the list.
        if (Value* existing = findValue(*found, name)) {
            existing->type = type;
            existing->data = std::move(bytes);
        } else {
            found->values.push_back(Value{name, type, std::move(bytes)});
        }
        return persist();
    });
}

LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, DWORD*, DWORD* type, BYTE* data,
                         DWORD* size) {
    if (data && !size) {
        return ERROR_INVALID_PARAMETER;
    }
    Key* found = nullptr;
    if (const LSTATUS status = keyOf(key, found); status != ERROR_SUCCESS) {
        return status;
    }
    const Value* value = findValue(*found, nameOf(valueName));
    if (!value) {
        return ERROR_FILE_NOT_FOUND;
    }
    if (type) {
        *type = value->type;
    }
    const auto needed = static_cast<DWORD>(value->data.size());
    if (data) {
        // Nothing is copied into a buffer that is too small; the caller learns the size to retry
        // with. For a 10-byte value and `*size` 4, `*size` becomes 10. With null `data` the call
        // succeeds and reports just type and size.
        if (*size < needed) {
            *size = needed;
            return ERROR_MORE_DATA;
        }
        std::memcpy(data, value->data.data(), needed);
    }
    if (size) {
        *size = needed;
    }
    return ERROR_SUCCESS;
}

LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName) {
    return change([&]() -> LSTATUS {
        Key* found = nullptr;
        if (const LSTATUS status = keyOf(key, found); status != ERROR_SUCCESS) {
            return status;
        }
        const std::u16string name = nameOf(valueName);
        for (auto it = found->values.begin(); it != found->values.end(); ++it) {
            // Names are compared by their folded form, not character for character. The return
            // right after erase matters, as the iterator is no longer valid.
            if (com::sameFoldedName(it->name, name)) {
                found->values.erase(it);
                return persist();
            }
        }
        return ERROR_FILE_NOT_FOUND;
    });
}

namespace {

LSTATUS removeKey(HKEY key, LPCWSTR subKey, bool withSubKeys) {
    Key* found = nullptr;
    std::size_t root;
    std::vector<std::u16string> path;
    if (const LSTATUS status = locate(key, subKey, found, root, path); status != ERROR_SUCCESS) {
        return status;
    }
    // An empty path is a predefined root, which has no parent to be removed from; `path.end() - 1`
    // below relies on this check.
    if (path.empty()) {
        return ERROR_ACCESS_DENIED;
    }
    if (!withSubKeys && !found->subKeys.empty()) {
        return ERROR_ACCESS_DENIED;
    }
    // The parent exists, since locate has just reached `found` through it.
    Key* parent = find(state().roots[root], {path.begin(), path.end() - 1});
    for (auto it = parent->subKeys.begin(); it != parent->subKeys.end(); ++it) {
        if (it->get() == found) {
            // Destroys the key with everything below it, so `found` dangles afterwards. Handles
            // still open on those keys stay registered and answer ERROR_KEY_DELETED when used.
            parent->subKeys.erase(it);
            break;
        }
    }
    return persist();
}

} // namespace

LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR subKey) {
    return change([&]() -> LSTATUS { return removeKey(key, subKey, false); });
}

LSTATUS RegDeleteTreeW(HKEY key, LPCWSTR subKey) {
    return change([&]() -> LSTATUS {
        // With a named subkey, that key goes too. Without one, the key behind the handle is
        // emptied but stays, which also works on a predefined root.
        if (subKey && !splitPath(subKey).empty()) {
            return removeKey(key, subKey, true);
        }
        Key* found = nullptr;
        if (const LSTATUS status = keyOf(key, found); status != ERROR_SUCCESS) {
            return status;
        }
        found->subKeys.clear();
        found->values.clear();
        return persist();
    });
}

namespace com::registry {

void useMemory() {
    auto& registry = state();
    // Open handles survive this, but those below a root answer ERROR_KEY_DELETED until their path
    // exists again.
    clear(registry);
    registry.file.reset();
    registry.writeFailure.clear();
}

void useFile(const std::string& path) {
    useMemory();
    auto& registry = state();
    // Read before the path is stored: if this throws, the registry stays empty and in memory mode.
    // No lock is needed, because replaceFile swaps whole files and the read sees either the old or
    // the new one.
    readFile(path, registry);
    registry.file = path;
}

ChangeLock::ChangeLock() {
    // Holds the outer level, so that the changes made during the object's life share one lock and
    // one read; each still writes the file. If this throws, the destructor does not run, which
    // matches the count beginChange has taken back.
    beginChange();
}

ChangeLock::~ChangeLock() {
    endChange();
}

std::string writeFailure() {
    // A later successful change does not clear the text; useMemory and useFile do.
    return state().writeFailure;
}

bool keyExists(const std::string& keyPath) {
    Key* key = nullptr;
    return parseKeyPath(keyPath, key);
}

std::optional<std::string> stringValue(const std::string& keyPath, const std::string& valueName) {
    const Value* value = valueAt(keyPath, valueName);
    if (!value) {
        return std::nullopt;
    }
    auto text = asString(*value);
    return text ? std::optional<std::string>(toUtf8(*text)) : std::nullopt;
}

std::optional<DWORD> dwordValue(const std::string& keyPath, const std::string& valueName) {
    const Value* value = valueAt(keyPath, valueName);
    // Both tests are needed because RegSetValueExW stores whatever size it is given under any
    // type.
    if (!value || value->type != REG_DWORD || value->data.size() != 4) {
        return std::nullopt;
    }
    DWORD number;
    std::memcpy(&number, value->data.data(), 4);
    return number;
}

std::vector<std::string> subKeys(const std::string& keyPath) {
    std::vector<std::string> names;
    Key* key = nullptr;
    // An unknown key gives an empty list, just as a key without subkeys does; keyExists tells them
    // apart.
    if (parseKeyPath(keyPath, key)) {
        for (const auto& sub : key->subKeys) {
            names.push_back(toUtf8(sub->name));
        }
    }
    return names;
}

std::string dump() {
    // This is also the exact text that persist() writes to the file.
    return format(state().roots);
}

} // namespace com::registry
