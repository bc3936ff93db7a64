/*
 * Multiplies a double's mantissa by 10^6, shifts the product right by the negated exponent and
 * lets the bits shifted out decide the rounding. Both functions split the number with
 * splitBelow2To52 and then take the same steps at different integer widths, so a change of range
 * or rounding in one belongs in the other too. The output is written only when the answer is true.
 */
#include "toolPathModel/gcode/Millionths.h"

#include <cstring>

namespace {

constexpr std::uint64_t millionthsPerUnit = 1000000;

// A finite double as mantissa·2^exponent; false from 2^52 on (and for inf and NaN), where the
// millionths need more than 64 bits.
bool splitBelow2To52(double magnitude, std::uint64_t& mantissa, int& exponent) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    // The sign bit stays above the 11 exponent bits, so a negative number, even -0.0, reads as
    // 2048 or more and is answered false.
    const int biasedExponent = static_cast<int>(bits >> 52);
    mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    exponent = -1074;
    if (biasedExponent != 0) {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biasedExponent - 1075;
    }
    return exponent < 0;
}

// Below 2^-74 a magnitude is under half a millionth, which rounds to 0.
constexpr int smallestShiftedExponent = -74;

} // namespace

#if defined(TOOLPATH_HAS_INT128)
bool roundedMillionthsWide(double magnitude, std::uint64_t& millionths) {
    using Wide = unsigned __int128;
    std::uint64_t mantissa = 0;
    int exponent = 0;
    if (!splitBelow2To52(magnitude, mantissa, exponent)) {
        return false;
    }
    const Wide scaled = Wide{mantissa} * millionthsPerUnit; // below 2^73
    Wide whole = 0;
    if (exponent > smallestShiftedExponent) {
        const int shift = -exponent;
        whole = scaled >> shift;
        const Wide rest = scaled - (whole << shift);
        const Wide half = Wide{1} << (shift - 1);
        // An exact half goes to the even neighbour: 1/128 is 7812.5 millionths and becomes 7812,
        // while 3/128 is 23437.5 and becomes 23438.
        if (rest > half || (rest == half && (whole & 1) != 0)) {
            ++whole;
        }
    }
    if ((whole >> 64) != 0) {
        return false;
    }
    millionths = static_cast<std::uint64_t>(whole);
    return true;
}
#endif

bool roundedMillionthsTwoWords(double magnitude, std::uint64_t& millionths) {
    std::uint64_t mantissa = 0;
    int exponent = 0;
    if (!splitBelow2To52(magnitude, mantissa, exponent)) {
        return false;
    }
    // The mantissa is below 2^53, so the value here is under 2^-21, about 4.8e-7. Leaving now also
    // keeps the shift at 73 or less, which the two-word shifts below rely on.
    if (exponent <= smallestShiftedExponent) {
        millionths = 0;
        return true;
    }
    // mantissa·10^6 as high·2^64 + low, from the mantissa's two 32-bit halves.
    const std::uint64_t upper = (mantissa >> 32) * millionthsPerUnit; // below 2^41
    const std::uint64_t lower = (mantissa & 0xffffffffu) * millionthsPerUnit;
    const std::uint64_t low = (upper << 32) + lower;
    // Takes the bits of upper that the shift by 32 pushed out of low; low being smaller than lower
    // means the addition wrapped, which carries 1.
    const std::uint64_t high = (upper >> 32) + (low < lower ? 1 : 0);
    const auto bit = [&](int index) {
        return ((index < 64 ? low >> index : high >> (index - 64)) & 1) != 0;
    };
    const auto anyBitBelow = [&](int index) {
        if (index < 64) {
            return (low & ((std::uint64_t{1} << index) - 1)) != 0;
        }
        return low != 0 || (high & ((std::uint64_t{1} << (index - 64)) - 1)) != 0;
    };
    const int shift = -exponent; // 1 to 73
    std::uint64_t wholeHigh = 0;
    std::uint64_t wholeLow = 0;
    // Shifting a 64-bit word by 64 is undefined, so shifts of 64 and more, which leave only bits
    // of high, have their own branch.
    if (shift < 64) {
        wholeHigh = high >> shift;
        wholeLow = (low >> shift) | (high << (64 - shift));
    } else {
        wholeLow = high >> (shift - 64);
    }
    if (wholeHigh != 0) {
        return false;
    }
    // Rounds up above half, and at exactly half to the even neighbour.
    const bool halfBit = bit(shift - 1);
    if (halfBit && (anyBitBelow(shift - 1) || (wholeLow & 1) != 0)) {
        if (wholeLow == UINT64_MAX) {
            return false;
        }
        ++wholeLow;
    }
    millionths = wholeLow;
    return true;
}
