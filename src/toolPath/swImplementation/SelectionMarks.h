// The selection marks the pages give their selection boxes, so that each box takes only the
// picks made with its own mark, and an item selected for a box shows in that box.
#pragma once

#include <cstdint>

namespace SolidWorksImplementation {

constexpr std::int32_t coordinateSystemMark = 32;
constexpr std::int32_t sketchMark = 64;
constexpr std::int32_t startPointMark = 128;

} // namespace SolidWorksImplementation
