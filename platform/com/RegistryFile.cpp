/*
 * Turns the key tree into text and reads it back. format goes through the roots and lets dumpKey
 * write each key before its sub-keys, while parse takes one line at a time and adds values to the
 * key opened by the last bracketed line. The writing and reading helpers come in pairs, quoted
 * with readQuoted, hexBytes with readHexBytes and formatValue with parseValue, so a change to one
 * side needs the matching change to the other.
 */
#include <com/RegistryFile.h>

#include <com/Registry.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace com::registry {

namespace {

// Line breaks are escaped because parse works line by line, quotes and backslashes so that
// readQuoted finds the real end. Bytes of multi-byte UTF-8 characters are all 0x80 or above and
// pass through unchanged.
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

// Tries the readable forms first and falls back to hex, which keeps type and bytes exactly: a
// REG_SZ without its terminating NUL becomes `hex(1):`, a REG_DWORD that is not four bytes long
// `hex(4):`.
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
    // A key without values still gets its line, or it would be lost on reading; a root exists
    // anyway and can be left out.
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
            // Any other escaped character stands for itself, which covers the backslash and the
            // quote.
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
        // A lone last digit is refused: "01,f" fails at the "f".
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

bool parseValue(const std::string& line, Value& value) {
    std::size_t pos = 0;
    std::string name;
    // The line must not be empty, which parse ensures. `@` leaves the name empty, as the default
    // value has it.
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
    // May move `pos` even when it fails, which is why `rest` was taken before.
    if (readQuoted(line, pos, text) && pos == line.size()) {
        value = textValue(toUtf16(name), toUtf16(text));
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
    // sscanf already returns 1 once the number is read; only a `consumed` above 0 proves that "):"
    // followed. For "hex(3):01,ff" it is 7, where the bytes begin.
    if (std::sscanf(rest.c_str(), "hex(%u):%n", &type, &consumed) == 1 && consumed > 0) {
        value.type = type;
        return readHexBytes(rest.substr(consumed), value.data);
    }
    return false;
}

} // namespace

std::string format(const Roots& roots) {
    std::ostringstream out;
    for (std::size_t r = 0; r < rootCount; ++r) {
        dumpKey(roots[r], rootNames[r], true, out);
    }
    return out.str();
}

// When this throws, the keys and values of the earlier lines are already in `roots`.
void parse(const std::string& file, std::istream& in, Roots& roots) {
    std::string line;
    Key* current = nullptr;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) {
            continue;
        }
        if (line.front() == '[') {
            // Also catches a line of a single "[", for which the size minus 2 below would wrap
            // around.
            if (line.back() != ']') {
                malformed(file, number);
            }
            const auto names = splitPath(toUtf16(line.substr(1, line.size() - 2)));
            const std::size_t root = names.empty() ? rootCount : rootNamed(names[0]);
            if (root == rootCount) {
                malformed(file, number);
            }
            // make starts at the root and moves `current` down to the key named last, reusing keys
            // that exist.
            current = &roots[root];
            make(current, {names.begin() + 1, names.end()});
            continue;
        }
        Value value;
        if (!current || !parseValue(line, value)) {
            malformed(file, number);
        }
        current->values.push_back(std::move(value));
    }
}

} // namespace com::registry
