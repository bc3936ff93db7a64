#include "toolPathModel/gcode/GCodeWords.h"

#include <charconv>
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

    // A blank, the letter, then the number: to_chars gives the digits of "%f" without the locale.
    void appendWord(char letter, double value) {
        *end++ = ' ';
        *end++ = letter;
        end = std::to_chars(end, limit(), value, std::chars_format::fixed, decimals).ptr;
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
