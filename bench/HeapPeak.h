// The program's heap, counted by the replaced global operator new and delete of this
// benchmark program: what is held now and the most held since the last reset.
#pragma once

#include <cstddef>

namespace bench {

std::size_t heapHeld();
// The peak starts again from what is held now.
void resetHeapPeak();
std::size_t heapPeak();

} // namespace bench
