#pragma once

#include <cstddef>

namespace engine {

// Keeps `bytes` of the process heap resident and in the process from now on. A frame that
// makes thousands of objects (the tiles of a doubled board) otherwise waits on the kernel for
// every fresh page it touches, and a frame that frees them hands the pages back only for the
// next build to fault them in again. The pages are faulted in on a thread of its own, so
// start-up does not wait for them. Later calls only ever raise the reserve. Does nothing,
// and says false, where the allocator is not the C library's own (the sanitizers bring theirs).
bool ReserveHeap(std::size_t bytes);

}  // namespace engine
