/*
 * Damages a text at random places to make inputs for fuzzing. One call applies one to four small
 * mutations in turn to the same string, so a later one works on what an earlier one left, possibly
 * an empty text. The random choices come from the caller's generator, so the same generator state
 * and text give the same result with the same build. Nothing here checks that the result is still
 * well formed.
 */
#include "Mutations.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Fuzz {

namespace {

// Values that found faults: overflowing numbers, ids beyond 32 bits, fractions where whole
// numbers belong, tiny tolerances, and tokens that change the shape of the JSON.
const std::array<const char*, 24> tokens{"1e308",
                                         "-1e308",
                                         "1e-300",
                                         "5e-24",
                                         "4294967296",
                                         "4294967295",
                                         "1.5",
                                         "-1",
                                         "0",
                                         "1e16",
                                         "nan",
                                         "inf",
                                         "null",
                                         "true",
                                         "[]",
                                         "{}",
                                         "[",
                                         "]",
                                         "{",
                                         "}",
                                         ",",
                                         "\"",
                                         "\"./self.json\"",
                                         "18446744073709551616"};

std::size_t below(std::mt19937_64& random, std::size_t bound) {
    // The bound is exclusive. Zero is answered apart because bound - 1 would wrap to the largest
    // size_t; the 0 returned is still a valid position for inserting into or erasing from an empty
    // text.
    return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
}

void flipBit(std::string& text, std::mt19937_64& random) {
    if (!text.empty()) {
        // The shift is 0 to 7, so one bit of one byte changes: bit 5 turns 'A' into 'a'.
        text[below(random, text.size())] ^= static_cast<char>(1u << below(random, 8));
    }
}

void cut(std::string& text, std::mt19937_64& random) {
    const std::size_t at = below(random, text.size());
    // Removes 1 to 16 characters, fewer when the text ends first. In an empty text the position
    // equals the size, which erase accepts.
    text.erase(at, 1 + below(random, 16));
}

void insertToken(std::string& text, std::mt19937_64& random) {
    // The + 1 makes the end of the text a possible place too.
    text.insert(below(random, text.size() + 1), tokens[below(random, tokens.size())]);
}

// A number of the text, found from a random place on, becomes one of the tokens.
void replaceNumber(std::string& text, std::mt19937_64& random) {
    const auto isNumber = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == 'e' ||
               c == '+';
    };
    const auto from = text.begin() + static_cast<std::ptrdiff_t>(below(random, text.size()));
    // The search stops at the first digit, so a place inside a number changes only its rest: from
    // the third digit of 1234 on, the text becomes 12 followed by the token. A minus sign before
    // the digit stays. Without any digit both iterators are the end, and the token is appended.
    const auto start = std::find_if(
        from, text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    const auto end = std::find_if_not(start, text.end(), isNumber);
    // The first ten tokens are all plain numbers, so the order of the array matters: an entry
    // added among them shifts this range.
    text.replace(start, end, tokens[below(random, 10)]);
}

void repeatPiece(std::string& text, std::mt19937_64& random) {
    const std::size_t at = below(random, text.size());
    const std::string piece = text.substr(at, 1 + below(random, 64));
    text.insert(below(random, text.size() + 1), piece);
}

void nestDeeply(std::string& text, std::mt19937_64& random) {
    // The depth is a power of two from 1 to 131072, so shallow and very deep nesting are equally
    // likely. The brackets inserted are balanced.
    const std::size_t depth = std::size_t{1} << below(random, 18);
    const std::size_t at = below(random, text.size() + 1);
    text.insert(at, std::string(depth, '[') + std::string(depth, ']'));
}

} // namespace

std::string mutate(std::string text, std::mt19937_64& random) {
    using Mutation = void (*)(std::string&, std::mt19937_64&);
    constexpr std::array<Mutation, 6> mutations{flipBit,       cut,         insertToken,
                                                replaceNumber, repeatPiece, nestDeeply};
    // Deep nesting is rare, so that the other mutations get most of the inputs.
    const std::size_t count = 1 + below(random, 4);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t pick = below(random, 20);
        // Of the 20 values, 19 alone selects nestDeeply. The values 0 to 18 fall on the other five
        // by remainder: 7 gives 2, insertToken. repeatPiece gets three of them and the rest four
        // each.
        mutations[pick < 19 ? pick % 5 : 5](text, random);
    }
    return text;
}

} // namespace Fuzz
