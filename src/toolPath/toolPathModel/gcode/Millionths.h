// The whole millionths of a non-negative double, rounded as printf rounds them (to nearest,
// ties to even), for the numbers whose millionths fit 64 bits. The double is m·2^e exactly, so
// the work is done in integers without any error: with a 128-bit integer where the compiler has
// one, else in two 64-bit words. Both give the same answers; each is false for a magnitude whose
// millionths need more than 64 bits, and for inf and NaN.
#pragma once

#include <cstdint>

#if defined(__SIZEOF_INT128__)
#define TOOLPATH_HAS_INT128 1
bool roundedMillionthsWide(double magnitude, std::uint64_t& millionths);
#endif

bool roundedMillionthsTwoWords(double magnitude, std::uint64_t& millionths);

inline bool roundedMillionths(double magnitude, std::uint64_t& millionths) {
#if defined(TOOLPATH_HAS_INT128)
    return roundedMillionthsWide(magnitude, millionths);
#else
    return roundedMillionthsTwoWords(magnitude, millionths);
#endif
}
