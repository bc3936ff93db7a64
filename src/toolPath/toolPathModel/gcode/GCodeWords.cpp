#include "toolPathModel/gcode/GCodeWords.h"

#include "toolPathModel/gcode/Millionths.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

constexpr int decimals = 6;

// Fixed notation of the largest double: sign, 309 digits, the point and the decimals.
constexpr std::size_t maxNumberLength =
    1 + std::numeric_limits<double>::max_exponent10 + 1 + 1 + decimals;
constexpr std::size_t maxLineNumberLength = 1 + std::numeric_limits<std::int32_t>::digits10 + 1;
// "N…", " G01", then four words of a blank, a letter and a number.
constexpr std::size_t maxMoveLength = 1 + maxLineNumberLength + 4 + 4 * (2 + maxNumberLength);

constexpr std::uint64_t millionthsPerUnit = 1000000;

// A line of at most maxMoveLength characters, filled from the front.
class LineBuffer {
public:
    explicit LineBuffer(std::int32_t lineNumber) {
        text[0] = 'N';
        end = std::to_chars(end, limit(), lineNumber).ptr;
    }

    void append(const char* word) {
        const std::size_t length = std::strlen(word);
        std::memcpy(end, word, length);
        end += length;
    }

    // A blank, the letter, then the number with the digits of "%f", without the locale. Most
    // numbers go by their whole millionths, some eight times faster than to_chars with a
    // precision, which the rest take.
    void appendWord(char letter, double value) {
        *end++ = ' ';
        *end++ = letter;
        std::uint64_t millionths = 0;
        if (!roundedMillionths(std::fabs(value), millionths)) {
            end = std::to_chars(end, limit(), value, std::chars_format::fixed, decimals).ptr;
            return;
        }
        if (std::signbit(value)) {
            *end++ = '-';
        }
        end = std::to_chars(end, limit(), millionths / millionthsPerUnit).ptr;
        *end++ = '.';
        std::uint64_t fraction = millionths % millionthsPerUnit;
        for (int digit = decimals - 1; digit >= 0; --digit) {
            end[digit] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        end += decimals;
    }

    std::string str() const { return std::string(text, static_cast<std::size_t>(end - text)); }

private:
    char* limit() { return text + sizeof text; }

    char text[maxMoveLength];
    char* end = text + 1;
};

} // namespace

std::string formatLinearMove(std::int32_t lineNumber, double x, double y, double z, double feed) {
    LineBuffer line(lineNumber);
    line.append(" G01");
    line.appendWord('X', x);
    line.appendWord('Y', y);
    line.appendWord('Z', z);
    line.appendWord('F', feed);
    return line.str();
}

std::string formatProgramEnd(std::int32_t lineNumber) {
    LineBuffer line(lineNumber);
    line.append(" M30");
    return line.str();
}
