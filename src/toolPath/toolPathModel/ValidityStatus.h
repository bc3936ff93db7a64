// Whether a toolpath, a segment or a CAD reference is in order, and how two such answers
// combine. The value crosses to the tree control as a plain 32-bit integer.
#pragma once

#include <cstdint>

namespace CadAbstractionLayer {

enum class ValidityStatus : std::int32_t {
    Valid = 0,
    Invalid = 1,
};

} // namespace CadAbstractionLayer

namespace ToolPathModel {

constexpr bool isInvalidStatus(CadAbstractionLayer::ValidityStatus status) {
    return status == CadAbstractionLayer::ValidityStatus::Invalid;
}

// Invalid as soon as either side is.
constexpr CadAbstractionLayer::ValidityStatus combineStatus(CadAbstractionLayer::ValidityStatus a,
                                                            CadAbstractionLayer::ValidityStatus b) {
    return isInvalidStatus(a) || isInvalidStatus(b) ? CadAbstractionLayer::ValidityStatus::Invalid
                                                    : CadAbstractionLayer::ValidityStatus::Valid;
}

} // namespace ToolPathModel
