#include <atl/RegObject.h>

#include <atl/RegistryResource.h>
#include <com/CaseFolding.h>
#include <com/Registry.h>
#include <com/Utf.h>

#include <cstddef>
#include <optional>

namespace ATL {

namespace {

using com::WString;

// Thrown inside the parser only; the registrar answers DISP_E_EXCEPTION for it.
struct ScriptError {};

struct Token {
    WString text;
    bool quoted;
};

bool isSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

std::vector<Token> tokenize(const WString& script) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < script.size()) {
        if (isSpace(script[i])) {
            ++i;
        } else if (script[i] == u'\'') {
            WString text;
            ++i;
            for (;;) {
                if (i >= script.size()) {
                    throw ScriptError{};
                }
                if (script[i] == u'\'') {
                    if (i + 1 < script.size() && script[i + 1] == u'\'') {
                        text.push_back(u'\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text.push_back(script[i++]);
            }
            tokens.push_back({text, true});
        } else {
            const std::size_t start = i;
            while (i < script.size() && !isSpace(script[i]) && script[i] != u'\'') {
                ++i;
            }
            tokens.push_back({script.substr(start, i - start), false});
        }
    }
    return tokens;
}

using Replacements = std::vector<std::pair<WString, WString>>;

WString replaced(const WString& text, const Replacements& replacements) {
    WString result;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != u'%') {
            result.push_back(text[i++]);
            continue;
        }
        const std::size_t end = text.find(u'%', i + 1);
        if (end == WString::npos) {
            throw ScriptError{};
        }
        const WString name = text.substr(i + 1, end - i - 1);
        if (name.empty()) {
            result.push_back(u'%');
        } else {
            const WString* found = nullptr;
            for (const auto& replacement : replacements) {
                if (com::sameFoldedName(replacement.first, name)) {
                    found = &replacement.second;
                }
            }
            if (found == nullptr) {
                throw ScriptError{};
            }
            result += *found;
        }
        i = end + 1;
    }
    return result;
}

struct ScriptValue {
    WString name;
    DWORD type;
    WString text;
    DWORD number;
};

enum class KeyMode { Plain, NoRemove, ForceRemove, Delete };

struct ScriptKey {
    KeyMode mode = KeyMode::Plain;
    WString name;
    std::optional<ScriptValue> defaultValue;
    std::vector<ScriptValue> values;
    std::vector<ScriptKey> subKeys;
};

struct ScriptRoot {
    HKEY root;
    std::vector<ScriptKey> keys;
};

DWORD parseNumber(const WString& text) {
    unsigned base = 10;
    std::size_t i = 0;
    if (text.size() > 2 && text[0] == u'0' && com::foldCase(text[1]) == u'x') {
        base = 16;
        i = 2;
    }
    if (i == text.size()) {
        throw ScriptError{};
    }
    unsigned long long value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = com::foldCase(text[i]);
        unsigned digit = 0;
        if (c >= u'0' && c <= u'9') {
            digit = c - u'0';
        } else if (base == 16 && c >= u'a' && c <= u'f') {
            digit = c - u'a' + 10;
        } else {
            throw ScriptError{};
        }
        value = value * base + digit;
        if (value > 0xFFFFFFFFull) {
            throw ScriptError{};
        }
    }
    return static_cast<DWORD>(value);
}

class Parser {
public:
    Parser(std::vector<Token> tokens, const Replacements& replacements)
        : tokens_(std::move(tokens)), replacements_(replacements) {}

    std::vector<ScriptRoot> script() {
        std::vector<ScriptRoot> roots;
        while (!atEnd()) {
            if (isWord(u"NoRemove")) {
                ++next_;
            }
            ScriptRoot root{rootKey(take()), {}};
            expect(u"{");
            while (!isWord(u"}")) {
                root.keys.push_back(key());
            }
            ++next_;
            roots.push_back(std::move(root));
        }
        return roots;
    }

private:
    static HKEY rootKey(const Token& token) {
        struct Root {
            const char16_t* shortName;
            const char16_t* longName;
            HKEY key;
        };
        const Root roots[] = {
            {u"HKCR", u"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
            {u"HKCU", u"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
            {u"HKLM", u"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
            {u"HKU", u"HKEY_USERS", HKEY_USERS},
        };
        for (const Root& root : roots) {
            if (!token.quoted && (com::sameFoldedName(token.text, root.shortName) ||
                                  com::sameFoldedName(token.text, root.longName))) {
                return root.key;
            }
        }
        throw ScriptError{};
    }

    ScriptKey key() {
        ScriptKey entry;
        if (isWord(u"NoRemove")) {
            entry.mode = KeyMode::NoRemove;
        } else if (isWord(u"ForceRemove")) {
            entry.mode = KeyMode::ForceRemove;
        } else if (isWord(u"Delete")) {
            entry.mode = KeyMode::Delete;
        }
        if (entry.mode != KeyMode::Plain) {
            ++next_;
        }
        entry.name = name();
        if (isWord(u"=")) {
            ++next_;
            entry.defaultValue = value(WString());
        }
        if (isWord(u"{")) {
            ++next_;
            while (!isWord(u"}")) {
                if (isWord(u"val")) {
                    ++next_;
                    WString valueName = name();
                    expect(u"=");
                    entry.values.push_back(value(std::move(valueName)));
                } else {
                    entry.subKeys.push_back(key());
                }
            }
            ++next_;
        }
        return entry;
    }

    WString name() {
        const Token& token = take();
        if (!token.quoted && (token.text == u"{" || token.text == u"}" || token.text == u"=")) {
            throw ScriptError{};
        }
        return replaced(token.text, replacements_);
    }

    ScriptValue value(WString valueName) {
        const Token& type = take();
        const WString text = replaced(take().text, replacements_);
        if (!type.quoted && com::sameFoldedName(type.text, u"s")) {
            return {std::move(valueName), REG_SZ, text, 0};
        }
        if (!type.quoted && com::sameFoldedName(type.text, u"d")) {
            return {std::move(valueName), REG_DWORD, WString(), parseNumber(text)};
        }
        throw ScriptError{};
    }

    bool atEnd() const { return next_ >= tokens_.size(); }
    bool isWord(const char16_t* word) const {
        if (atEnd()) {
            throw ScriptError{};
        }
        return !tokens_[next_].quoted && com::sameFoldedName(tokens_[next_].text, word);
    }
    const Token& take() {
        if (atEnd()) {
            throw ScriptError{};
        }
        return tokens_[next_++];
    }
    void expect(const char16_t* word) {
        if (!isWord(word)) {
            throw ScriptError{};
        }
        ++next_;
    }

    std::vector<Token> tokens_;
    const Replacements& replacements_;
    std::size_t next_ = 0;
};

HRESULT fromStatus(LSTATUS status) {
    return status == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(static_cast<std::uint32_t>(status));
}

// Deleting what is already gone succeeds.
HRESULT fromDeletion(LSTATUS status) {
    return status == ERROR_FILE_NOT_FOUND ? S_OK : fromStatus(status);
}

class OpenKey {
public:
    OpenKey() = default;
    ~OpenKey() {
        if (key_ != nullptr) {
            RegCloseKey(key_);
        }
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    HKEY* out() { return &key_; }
    HKEY get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

HRESULT setValue(HKEY key, const ScriptValue& value) {
    const LPCWSTR name = value.name.empty() ? nullptr : value.name.c_str();
    if (value.type == REG_DWORD) {
        return fromStatus(RegSetValueExW(key, name, 0, REG_DWORD,
                                         reinterpret_cast<const BYTE*>(&value.number),
                                         sizeof(value.number)));
    }
    return fromStatus(
        RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.text.c_str()),
                       static_cast<DWORD>((value.text.size() + 1) * sizeof(OLECHAR))));
}

HRESULT registerKey(HKEY parent, const ScriptKey& entry) {
    const bool isParent = entry.name.empty();
    if (entry.mode == KeyMode::Delete) {
        return isParent ? S_OK : fromDeletion(RegDeleteTreeW(parent, entry.name.c_str()));
    }
    // An empty name is the parent itself, whose other contents are not the script's to drop.
    if (entry.mode == KeyMode::ForceRemove && !isParent) {
        const HRESULT hr = fromDeletion(RegDeleteTreeW(parent, entry.name.c_str()));
        if (FAILED(hr)) {
            return hr;
        }
    }
    OpenKey key;
    HRESULT hr =
        fromStatus(RegCreateKeyExW(parent, entry.name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                   KEY_WRITE, nullptr, key.out(), nullptr));
    if (SUCCEEDED(hr) && entry.defaultValue) {
        hr = setValue(key.get(), *entry.defaultValue);
    }
    for (auto value = entry.values.begin(); SUCCEEDED(hr) && value != entry.values.end(); ++value) {
        hr = setValue(key.get(), *value);
    }
    for (auto sub = entry.subKeys.begin(); SUCCEEDED(hr) && sub != entry.subKeys.end(); ++sub) {
        hr = registerKey(key.get(), *sub);
    }
    return hr;
}

HRESULT unregisterKey(HKEY parent, const ScriptKey& entry, bool kept);

HRESULT unregisterContents(HKEY key, const ScriptKey& entry, bool removeDefault) {
    HRESULT hr = S_OK;
    if (removeDefault && entry.defaultValue) {
        hr = fromDeletion(RegDeleteValueW(key, nullptr));
    }
    for (auto value = entry.values.begin(); SUCCEEDED(hr) && value != entry.values.end(); ++value) {
        hr = fromDeletion(RegDeleteValueW(key, value->name.c_str()));
    }
    for (auto sub = entry.subKeys.begin(); SUCCEEDED(hr) && sub != entry.subKeys.end(); ++sub) {
        hr = unregisterKey(key, *sub, false);
    }
    return hr;
}

HRESULT unregisterKey(HKEY parent, const ScriptKey& entry, bool kept) {
    if (entry.name.empty()) {
        return unregisterContents(parent, entry, true);
    }
    if (!kept && entry.mode != KeyMode::NoRemove) {
        return fromDeletion(RegDeleteTreeW(parent, entry.name.c_str()));
    }
    OpenKey key;
    const LSTATUS status = RegOpenKeyExW(parent, entry.name.c_str(), 0, KEY_ALL_ACCESS, key.out());
    if (status == ERROR_FILE_NOT_FOUND) {
        return S_OK;
    }
    if (status != ERROR_SUCCESS) {
        return fromStatus(status);
    }
    return unregisterContents(key.get(), entry, false);
}

} // namespace

HRESULT CRegObject::AddReplacement(LPCOLESTR key, LPCOLESTR item) {
    if (key == nullptr || item == nullptr) {
        return E_INVALIDARG;
    }
    replacements_.emplace_back(key, item);
    return S_OK;
}

HRESULT CRegObject::ClearReplacements() {
    replacements_.clear();
    return S_OK;
}

HRESULT CRegObject::StringRegister(LPCOLESTR script) {
    return script == nullptr ? E_INVALIDARG : run(script, true);
}

HRESULT CRegObject::StringUnregister(LPCOLESTR script) {
    return script == nullptr ? E_INVALIDARG : run(script, false);
}

HRESULT CRegObject::ResourceRegister(HINSTANCE module, UINT id) {
    return runResource(module, id, true);
}

HRESULT CRegObject::ResourceUnregister(HINSTANCE module, UINT id) {
    return runResource(module, id, false);
}

HRESULT CRegObject::runResource(HINSTANCE module, UINT id, bool registering) const {
    const char* script = findRegistryResource(module, id);
    if (script == nullptr) {
        return HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND);
    }
    return run(com::utf8ToUtf16(script), registering);
}

HRESULT CRegObject::run(const com::WString& script, bool registering) const {
    std::vector<ScriptRoot> roots;
    try {
        roots = Parser(tokenize(script), replacements_).script();
    } catch (const ScriptError&) {
        return DISP_E_EXCEPTION;
    }
    for (const ScriptRoot& root : roots) {
        for (const ScriptKey& key : root.keys) {
            const HRESULT hr =
                registering ? registerKey(root.root, key) : unregisterKey(root.root, key, false);
            if (FAILED(hr)) {
                return hr;
            }
        }
    }
    return S_OK;
}

} // namespace ATL
