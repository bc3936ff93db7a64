// Reading the JSON values of a document file with their types checked. A fault throws
// std::runtime_error that names its place in the file, e.g. "sketches[0].segments[2].points".
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace swhost::files {

using nlohmann::json;

// "place: what", or "what" alone for the whole file.
[[noreturn]] void refuse(const std::string& place, const std::string& what);
// The place of an array's element.
std::string elementPlace(const std::string& place, std::size_t index);

// Checked conversions of the value found at `place`.
const json& asArray(const json& value, const std::string& place);
std::string asText(const json& value, const std::string& place);
bool asFlag(const json& value, const std::string& place);
// A finite number.
double asNumber(const json& value, const std::string& place);
// A whole number written without a fraction or exponent, from `least` to `most`.
std::uint64_t asWholeNumber(const json& value, const std::string& place, std::uint64_t least,
                            std::uint64_t most);

// The members of one JSON object; members it does not know are left alone.
class Fields {
public:
    Fields(const json& value, std::string place);

    const std::string& place() const { return place_; }
    std::string placeOf(const char* key) const;
    bool has(const char* key) const { return object_.contains(key); }
    // Refuses a missing member.
    const json& at(const char* key) const;

    std::string text(const char* key, const std::string& fallback) const;
    bool flag(const char* key, bool fallback) const;
    // An empty array when the member is missing.
    const json& array(const char* key) const;

private:
    const json& object_;
    std::string place_;
};

} // namespace swhost::files
