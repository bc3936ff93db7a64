/*
 * Turns parsed JSON values into checked C++ values, so that a value of the wrong type ends in an
 * exception naming its place. The free conversions test one value each and end in refuse on a
 * fault; Fields looks members up by key and hands them to those conversions with the place
 * extended by the key.
 */
#include "files/JsonFields.h"

#include <cmath>
#include <stdexcept>

namespace swhost::files {

namespace {

// Static, so that Fields::array can return a reference that outlives the call.
const json& emptyArray() {
    static const json empty = json::array();
    return empty;
}

} // namespace

void refuse(const std::string& place, const std::string& what) {
    throw std::runtime_error(place.empty() ? what : place + ": " + what);
}

std::string elementPlace(const std::string& place, std::size_t index) {
    return place + "[" + std::to_string(index) + "]";
}

const json& asArray(const json& value, const std::string& place) {
    if (!value.is_array()) {
        refuse(place, "must be an array");
    }
    return value;
}

std::string asText(const json& value, const std::string& place) {
    if (!value.is_string()) {
        refuse(place, "must be a text");
    }
    return value.get<std::string>();
}

bool asFlag(const json& value, const std::string& place) {
    if (!value.is_boolean()) {
        refuse(place, "must be true or false");
    }
    return value.get<bool>();
}

double asNumber(const json& value, const std::string& place) {
    if (!value.is_number()) {
        refuse(place, "must be a number");
    }
    const double number = value.get<double>();
    if (!std::isfinite(number)) {
        refuse(place, "must be a finite number");
    }
    return number;
}

// The type is tested first, so get runs only on an unsigned value; 2.0 is refused even where 2 is
// in range.
std::uint64_t asWholeNumber(const json& value, const std::string& place, std::uint64_t least,
                            std::uint64_t most) {
    // Negative numbers are stored signed, fractions and exponents as floating point.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() < least ||
        value.get<std::uint64_t>() > most) {
        refuse(place, "must be a whole number from " + std::to_string(least) + " to " +
                          std::to_string(most));
    }
    return value.get<std::uint64_t>();
}

// Keeps a reference, not a copy: the JSON value must outlive this object and the references it
// hands out.
Fields::Fields(const json& value, std::string place) : object_(value), place_(std::move(place)) {
    if (!object_.is_object()) {
        refuse(place_, "must be an object");
    }
}

// Place "sketches[0]" and key "points" give "sketches[0].points"; at the root the key stands
// alone.
std::string Fields::placeOf(const char* key) const {
    return place_.empty() ? key : place_ + "." + key;
}

const json& Fields::at(const char* key) const {
    const auto found = object_.find(key);
    if (found == object_.end()) {
        refuse(place_, std::string("needs \"") + key + "\"");
    }
    return *found;
}

// The fallback serves a missing member only; one that is present but null goes to asText and is
// refused.
std::string Fields::text(const char* key, const std::string& fallback) const {
    return has(key) ? asText(at(key), placeOf(key)) : fallback;
}

bool Fields::flag(const char* key, bool fallback) const {
    return has(key) ? asFlag(at(key), placeOf(key)) : fallback;
}

const json& Fields::array(const char* key) const {
    return has(key) ? asArray(at(key), placeOf(key)) : emptyArray();
}

} // namespace swhost::files
