#include <com/Registry.h>

#include <com/FileReplacement.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

struct HKEY__ {
    std::size_t root;
    std::vector<std::u16string> path;
};

namespace {

struct Value {
    std::u16string name;
    DWORD type;
    std::vector<BYTE> data;
};

struct Key {
    std::u16string name;
    std::vector<std::unique_ptr<Key>> subKeys;
    std::vector<Value> values;
};

constexpr const char* rootNames[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                     "HKEY_USERS"};
constexpr std::size_t rootCount = sizeof(rootNames) / sizeof(rootNames[0]);

struct RegistryState {
    Key roots[rootCount];
    std::unordered_set<HKEY__*> openKeys;
    std::optional<std::string> file;
    // The file's lock while a change holds it, and how many changes hold it.
    int lockFile = -1;
    int changes = 0;
    // Why the newest change that could not be written was not: the result code alone does
    // not say which file or what the system answered.
    std::string writeFailure;
};

RegistryState& state() {
    static RegistryState registry;
    return registry;
}

// Lone surrogates are kept as three-byte sequences, so that any UTF-16 text survives a file.
std::string toUtf8(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u16string toUtf16(const std::string& text) {
    std::u16string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80         ? 0
                          : (lead >> 5) == 6  ? 1
                          : (lead >> 4) == 14 ? 2
                          : (lead >> 3) == 30 ? 3
                                              : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out += u'\xFFFD';
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            out += u'\xFFFD';
            ++i;
            continue;
        }
        i += extra + 1;
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

char16_t foldCase(char16_t c) {
    return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c;
}

bool sameName(const std::u16string& a, const std::u16string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldCase(a[i]) != foldCase(b[i])) {
            return false;
        }
    }
    return true;
}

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

std::vector<std::u16string> splitPath(const std::u16string& path) {
    std::vector<std::u16string> names;
    std::u16string current;
    for (char16_t c : path) {
        if (c == u'\\') {
            if (!current.empty()) {
                names.push_back(current);
            }
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) {
        names.push_back(current);
    }
    return names;
}

Key* child(Key& key, const std::u16string& name) {
    for (auto& sub : key.subKeys) {
        if (sameName(sub->name, name)) {
            return sub.get();
        }
    }
    return nullptr;
}

Key* find(Key& from, const std::vector<std::u16string>& path) {
    Key* key = &from;
    for (const auto& name : path) {
        key = child(*key, name);
        if (!key) {
            return nullptr;
        }
    }
    return key;
}

Value* findValue(Key& key, const std::u16string& name) {
    for (auto& value : key.values) {
        if (sameName(value.name, name)) {
            return &value;
        }
    }
    return nullptr;
}

// The root and the path of an open key; false for a key that is neither a root nor open.
bool resolve(HKEY key, std::size_t& root, std::vector<std::u16string>& path) {
    const auto bits = reinterpret_cast<std::uintptr_t>(key);
    if (bits >= 0x80000000u && bits < 0x80000000u + rootCount) {
        root = bits - 0x80000000u;
        path.clear();
        return true;
    }
    auto& registry = state();
    if (registry.openKeys.count(key) == 0) {
        return false;
    }
    root = key->root;
    path = key->path;
    return true;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

std::string hexBytes(const std::vector<BYTE>& data) {
    std::string out;
    char digits[4];
    for (std::size_t i = 0; i < data.size(); ++i) {
        std::snprintf(digits, sizeof digits, "%02x", data[i]);
        out += (i ? "," : "") + std::string(digits);
    }
    return out;
}

std::optional<std::u16string> asString(const Value& value) {
    if (value.type != REG_SZ || value.data.size() % 2 != 0 || value.data.size() < 2) {
        return std::nullopt;
    }
    std::u16string text(value.data.size() / 2, u'\0');
    std::memcpy(text.data(), value.data.data(), value.data.size());
    if (text.back() != u'\0') {
        return std::nullopt;
    }
    text.pop_back();
    if (text.find(u'\0') != std::u16string::npos) {
        return std::nullopt;
    }
    return text;
}

std::string formatValue(const Value& value) {
    std::string line = value.name.empty() ? "@" : quoted(toUtf8(value.name));
    line += "=";
    if (auto text = asString(value)) {
        return line + quoted(toUtf8(*text));
    }
    if (value.type == REG_DWORD && value.data.size() == 4) {
        DWORD number;
        std::memcpy(&number, value.data.data(), 4);
        char digits[16];
        std::snprintf(digits, sizeof digits, "dword:%08x", number);
        return line + digits;
    }
    return line + "hex(" + std::to_string(value.type) + "):" + hexBytes(value.data);
}

void dumpKey(const Key& key, const std::string& path, bool isRoot, std::ostringstream& out) {
    if (!isRoot || !key.values.empty()) {
        out << "[" << path << "]\n";
        for (const auto& value : key.values) {
            out << formatValue(value) << "\n";
        }
        out << "\n";
    }
    for (const auto& sub : key.subKeys) {
        dumpKey(*sub, path + "\\" + toUtf8(sub->name), false, out);
    }
}

[[noreturn]] void malformed(const std::string& file, int line) {
    throw std::runtime_error("Malformed registry file " + file + " at line " +
                             std::to_string(line));
}

// Reads a quoted string at `pos` and moves past it.
bool readQuoted(const std::string& line, std::size_t& pos, std::string& out) {
    if (pos >= line.size() || line[pos] != '"') {
        return false;
    }
    out.clear();
    for (++pos; pos < line.size(); ++pos) {
        char c = line[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c == '\\') {
            if (++pos >= line.size()) {
                return false;
            }
            c = line[pos] == 'n' ? '\n' : line[pos] == 'r' ? '\r' : line[pos];
        }
        out += c;
    }
    return false;
}

bool readHexBytes(const std::string& text, std::vector<BYTE>& out) {
    out.clear();
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (pos + 2 > text.size()) {
            return false;
        }
        unsigned byte;
        if (std::sscanf(text.substr(pos, 2).c_str(), "%2x", &byte) != 1) {
            return false;
        }
        out.push_back(static_cast<BYTE>(byte));
        pos += 2;
        if (pos < text.size() && text[pos++] != ',') {
            return false;
        }
    }
    return true;
}

Value stringValue(std::u16string name, const std::u16string& text) {
    Value value{std::move(name), REG_SZ, std::vector<BYTE>((text.size() + 1) * 2)};
    std::memcpy(value.data.data(), text.c_str(), value.data.size());
    return value;
}

bool parseValue(const std::string& line, Value& value) {
    std::size_t pos = 0;
    std::string name;
    if (line[0] == '@') {
        pos = 1;
    } else if (!readQuoted(line, pos, name)) {
        return false;
    }
    if (pos >= line.size() || line[pos++] != '=') {
        return false;
    }
    const std::string rest = line.substr(pos);
    std::string text;
    if (readQuoted(line, pos, text) && pos == line.size()) {
        value = stringValue(toUtf16(name), toUtf16(text));
        return true;
    }
    value = Value{toUtf16(name), REG_NONE, {}};
    if (rest.rfind("dword:", 0) == 0 && rest.size() == 14) {
        DWORD number;
        if (std::sscanf(rest.c_str() + 6, "%8x", &number) != 1) {
            return false;
        }
        value.type = REG_DWORD;
        value.data.resize(4);
        std::memcpy(value.data.data(), &number, 4);
        return true;
    }
    unsigned type;
    int consumed = 0;
    if (std::sscanf(rest.c_str(), "hex(%u):%n", &type, &consumed) == 1 && consumed > 0) {
        value.type = type;
        return readHexBytes(rest.substr(consumed), value.data);
    }
    return false;
}

void parse(const std::string& file, std::istream& in, RegistryState& registry) {
    std::string line;
    Key* current = nullptr;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) {
            continue;
        }
        if (line.front() == '[') {
            if (line.back() != ']') {
                malformed(file, number);
            }
            const auto names = splitPath(toUtf16(line.substr(1, line.size() - 2)));
            std::size_t root = rootCount;
            for (std::size_t r = 0; r < rootCount && !names.empty(); ++r) {
                if (toUtf8(names[0]) == rootNames[r]) {
                    root = r;
                }
            }
            if (root == rootCount) {
                malformed(file, number);
            }
            current = &registry.roots[root];
            for (std::size_t i = 1; i < names.size(); ++i) {
                Key* next = child(*current, names[i]);
                if (!next) {
                    current->subKeys.push_back(std::make_unique<Key>(Key{names[i], {}, {}}));
                    next = current->subKeys.back().get();
                }
                current = next;
            }
            continue;
        }
        Value value;
        if (!current || !parseValue(line, value)) {
            malformed(file, number);
        }
        current->values.push_back(std::move(value));
    }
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
    if (in) {
        parse(path, in, fresh);
        if (in.bad()) {
            throw std::runtime_error("Cannot read registry file " + path + ": " +
                                     std::strerror(errno));
        }
    }
    std::swap(registry.roots, fresh.roots);
}

// Every change reads the file, changes it and writes it while holding an exclusive lock on a
// lock file beside it, so that changes by processes running at once all land. The lock is
// taken once for nested changes and the file read when it is taken.
void beginChange() {
    auto& registry = state();
    if (!registry.file || registry.changes++ > 0) {
        return;
    }
    const std::string lockPath = *registry.file + ".lock";
    const int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock < 0 || flock(lock, LOCK_EX) != 0) {
        const int error = errno;
        if (lock >= 0) {
            close(lock);
        }
        --registry.changes;
        throw std::runtime_error("cannot lock the registry file " + *registry.file + ": " +
                                 std::strerror(error));
    }
    registry.lockFile = lock;
    try {
        readFile(*registry.file, registry);
    } catch (...) {
        close(lock);
        registry.lockFile = -1;
        --registry.changes;
        throw;
    }
}

void endChange() {
    auto& registry = state();
    if (registry.changes == 0 || --registry.changes > 0) {
        return;
    }
    close(registry.lockFile);
    registry.lockFile = -1;
}

// The change's status, or why the registry file could not be locked and read for it.
template <class Change> LSTATUS change(Change make) {
    try {
        beginChange();
    } catch (const std::runtime_error& failure) {
        state().writeFailure = failure.what();
        return ERROR_WRITE_FAULT;
    }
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
        registry.writeFailure =
            "cannot write the registry file " + *registry.file + ": " + failure.what();
        return ERROR_WRITE_FAULT;
    }
    return ERROR_SUCCESS;
}

// The key that `key` and `subKey` name, or the reason there is none.
LSTATUS locate(HKEY key, LPCWSTR subKey, Key*& found, std::size_t& root,
               std::vector<std::u16string>& path) {
    if (!resolve(key, root, path)) {
        return ERROR_INVALID_HANDLE;
    }
    Key* base = find(state().roots[root], path);
    if (!base) {
        return ERROR_KEY_DELETED;
    }
    const auto names = splitPath(nameOf(subKey));
    found = find(*base, names);
    path.insert(path.end(), names.begin(), names.end());
    return found ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

HKEY openHandle(std::size_t root, std::vector<std::u16string> path) {
    auto* handle = new HKEY__{root, std::move(path)};
    state().openKeys.insert(handle);
    return handle;
}

bool parseKeyPath(const std::string& keyPath, Key*& found) {
    const auto names = splitPath(toUtf16(keyPath));
    for (std::size_t r = 0; r < rootCount && !names.empty(); ++r) {
        if (toUtf8(names[0]) == rootNames[r]) {
            found = find(state().roots[r], {names.begin() + 1, names.end()});
            return found != nullptr;
        }
    }
    return false;
}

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
        std::size_t root;
        std::vector<std::u16string> path;
        if (!resolve(key, root, path)) {
            return ERROR_INVALID_HANDLE;
        }
        Key* current = find(state().roots[root], path);
        if (!current) {
            return ERROR_KEY_DELETED;
        }
        const auto names = splitPath(nameOf(subKey));
        for (const auto& name : names) {
            if (!printable(name)) {
                return ERROR_INVALID_PARAMETER;
            }
        }
        bool created = false;
        for (const auto& name : names) {
            Key* next = child(*current, name);
            if (!next) {
                current->subKeys.push_back(std::make_unique<Key>(Key{name, {}, {}}));
                next = current->subKeys.back().get();
                created = true;
            }
            current = next;
            path.push_back(name);
        }
        if (disposition) {
            *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
        }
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
    if (state().openKeys.erase(key) != 0) {
        delete key;
    }
    return ERROR_SUCCESS;
}

LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data,
                       DWORD size) {
    return change([&]() -> LSTATUS {
        Key* found = nullptr;
        std::size_t root;
        std::vector<std::u16string> path;
        if (const LSTATUS status = locate(key, nullptr, found, root, path);
            status != ERROR_SUCCESS) {
            return status == ERROR_FILE_NOT_FOUND ? ERROR_KEY_DELETED : status;
        }
        const std::u16string name = nameOf(valueName);
        if ((size > 0 && !data) || !printable(name)) {
            return ERROR_INVALID_PARAMETER;
        }
        std::vector<BYTE> bytes(data, data + size);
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
    std::size_t root;
    std::vector<std::u16string> path;
    if (const LSTATUS status = locate(key, nullptr, found, root, path); status != ERROR_SUCCESS) {
        return status == ERROR_FILE_NOT_FOUND ? ERROR_KEY_DELETED : status;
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
        std::size_t root;
        std::vector<std::u16string> path;
        if (const LSTATUS status = locate(key, nullptr, found, root, path);
            status != ERROR_SUCCESS) {
            return status == ERROR_FILE_NOT_FOUND ? ERROR_KEY_DELETED : status;
        }
        const std::u16string name = nameOf(valueName);
        for (auto it = found->values.begin(); it != found->values.end(); ++it) {
            if (sameName(it->name, name)) {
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
    if (path.empty()) {
        return ERROR_ACCESS_DENIED;
    }
    if (!withSubKeys && !found->subKeys.empty()) {
        return ERROR_ACCESS_DENIED;
    }
    Key* parent = find(state().roots[root], {path.begin(), path.end() - 1});
    for (auto it = parent->subKeys.begin(); it != parent->subKeys.end(); ++it) {
        if (it->get() == found) {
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
        if (subKey && !splitPath(subKey).empty()) {
            return removeKey(key, subKey, true);
        }
        Key* found = nullptr;
        std::size_t root;
        std::vector<std::u16string> path;
        if (const LSTATUS status = locate(key, nullptr, found, root, path);
            status != ERROR_SUCCESS) {
            return status == ERROR_FILE_NOT_FOUND ? ERROR_KEY_DELETED : status;
        }
        found->subKeys.clear();
        found->values.clear();
        return persist();
    });
}

namespace com::registry {

void useMemory() {
    auto& registry = state();
    clear(registry);
    registry.file.reset();
    registry.writeFailure.clear();
}

void useFile(const std::string& path) {
    auto& registry = state();
    clear(registry);
    registry.file.reset();
    registry.writeFailure.clear();
    readFile(path, registry);
    registry.file = path;
}

ChangeLock::ChangeLock() {
    beginChange();
}

ChangeLock::~ChangeLock() {
    endChange();
}

std::string writeFailure() {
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
    if (parseKeyPath(keyPath, key)) {
        for (const auto& sub : key->subKeys) {
            names.push_back(toUtf8(sub->name));
        }
    }
    return names;
}

std::string dump() {
    std::ostringstream out;
    const auto& registry = state();
    for (std::size_t r = 0; r < rootCount; ++r) {
        dumpKey(registry.roots[r], rootNames[r], true, out);
    }
    return out.str();
}

} // namespace com::registry
