#include "toolPathModel/gcode/GCodeWords.h"

#include <charconv>
#include <limits>

namespace {

constexpr int decimals = 6;

// Fixed notation of the largest double: sign, 309 digits, the point and the decimals.
constexpr std::size_t maxNumberLength =
    1 + std::numeric_limits<double>::max_exponent10 + 1 + 1 + decimals;

// A blank, the letter, then the number: to_chars gives the digits of "%f" without the locale.
std::string formatWord(char letter, double value) {
    char buffer[2 + maxNumberLength] = {' ', letter};
    const auto end =
        std::to_chars(buffer + 2, buffer + sizeof buffer, value, std::chars_format::fixed, decimals)
            .ptr;
    return std::string(buffer, end);
}

std::string formatXWord(double x) {
    return formatWord('X', x);
}

std::string formatYWord(double y) {
    return formatWord('Y', y);
}

std::string formatZWord(double z) {
    return formatWord('Z', z);
}

std::string formatFeedWord(double feed) {
    return formatWord('F', feed);
}

} // namespace

std::string formatLinearMove(double x, double y, double z, double feed) {
    return " G01" + formatXWord(x) + formatYWord(y) + formatZWord(z) + formatFeedWord(feed);
}

std::string makeProgramEndWord() {
    return " M30";
}
