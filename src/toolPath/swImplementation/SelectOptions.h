// How a handle selects its object in the CAD view.
#pragma once

#include <cstdint>

namespace SolidWorksImplementation {

struct SelectOptions {
    // Clear the document's current selection first.
    bool clearSelection;
    // The selection mark the object is selected with.
    std::int32_t mark;
};

} // namespace SolidWorksImplementation
