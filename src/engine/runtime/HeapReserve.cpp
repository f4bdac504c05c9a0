#include "engine/runtime/HeapReserve.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define NUMBERS_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define NUMBERS_OWN_ALLOCATOR 1
#endif

namespace engine {

bool ReserveHeap(std::size_t bytes) {
#if defined(__GLIBC__) && !defined(NUMBERS_OWN_ALLOCATOR)
    static std::size_t reserved = 0;
    if (bytes <= reserved) {
        return true;
    }
    reserved = bytes;
    // Twice the reserve: the free top that holds it must stay under the line where it is cut.
    const int limit = static_cast<int>(std::min<std::size_t>(2 * bytes, 1U << 30U));
    // Freed memory stays for the next build instead of going back at the top of the heap, and
    // large texts (a board's is half a megabyte) come from the heap too, not from fresh
    // mappings of their own that are faulted in and unmapped on every write.
    mallopt(M_TRIM_THRESHOLD, limit);
    mallopt(M_TOP_PAD, 1 << 20);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_MXFAST, 0);
    // One touch of every page now, at start-up, so play never faults them in. The blocks are
    // smaller than a mapping of their own, so they come from the heap, and freed they join its
    // free top, where later allocations are carved from.
    constexpr std::size_t kBlock = 1 << 20;
    std::vector<std::unique_ptr<char, decltype(&std::free)>> blocks;
    for (std::size_t done = 0; done < bytes; done += kBlock) {
        blocks.emplace_back(static_cast<char*>(std::malloc(kBlock)), &std::free);
        if (!blocks.back()) {
            break;
        }
        std::memset(blocks.back().get(), 0, kBlock);
        // The stores must not be dropped as dead although the memory is freed unread.
        asm volatile("" : : "r"(blocks.back().get()) : "memory");
    }
    return true;
#else
    (void)bytes;
    return false;
#endif
}

}  // namespace engine
