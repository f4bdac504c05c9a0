#include "engine/runtime/HeapReserve.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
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

#if defined(__GLIBC__) && !defined(NUMBERS_OWN_ALLOCATOR)
namespace {

// Faults the range in on a thread of its own, so start-up does not wait for it: the kernel
// maps every page as if it were written, without writing, so the heap may already be in use.
void PopulateInBackground(std::uintptr_t low, std::uintptr_t high) {
    const long size = sysconf(_SC_PAGESIZE);
    if (size <= 0) {
        return;
    }
    const auto page = static_cast<std::uintptr_t>(size);
    const std::uintptr_t start = (low + page - 1) / page * page;
    const std::uintptr_t end = high / page * page;
    if (end <= start) {
        return;
    }
#if defined(MADV_POPULATE_WRITE)
    // A kernel too old for it refuses, and the pages are then faulted in as play touches them.
    std::thread([start, end] {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): an address range of our own heap
        madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
    }).detach();
#endif
}

}  // namespace
#endif

bool ReserveHeap(std::size_t bytes) {
#if defined(__GLIBC__) && !defined(NUMBERS_OWN_ALLOCATOR)
    static std::size_t reserved = 0;
    if (bytes <= reserved) {
        return true;
    }
    reserved = bytes;
    // Twice the reserve: the free top that holds it must stay under the line where it is cut.
    const int limit = static_cast<int>(std::min<std::size_t>(2 * bytes, 1U << 30U));
    // Freed memory stays for the next build instead of going back at the top of the heap;
    // large texts (a board's is half a megabyte) come from the heap too, not from fresh
    // mappings of their own that are faulted in and unmapped on every write; and small blocks
    // go back to their bins when freed, not into lists that a later large request must first
    // sweep up, thousands at a time, in the middle of a frame.
    mallopt(M_TRIM_THRESHOLD, limit);
    mallopt(M_TOP_PAD, 1 << 20);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_MXFAST, 0);
    // The heap grows by the reserve now. The blocks are smaller than a mapping of their own,
    // so they come from the heap, and freed they join its free top, where later allocations
    // are carved from.
    constexpr std::size_t kBlock = 1 << 20;
    std::vector<std::unique_ptr<char, decltype(&std::free)>> blocks;
    std::uintptr_t low = UINTPTR_MAX;
    std::uintptr_t high = 0;
    for (std::size_t done = 0; done < bytes; done += kBlock) {
        blocks.emplace_back(static_cast<char*>(std::malloc(kBlock)), &std::free);
        if (!blocks.back()) {
            break;
        }
        const auto at = reinterpret_cast<std::uintptr_t>(blocks.back().get());
        low = std::min(low, at);
        high = std::max(high, at + kBlock);
    }
    blocks.clear();
    if (high > low) {
        PopulateInBackground(low, high);
    }
    return true;
#else
    (void)bytes;
    return false;
#endif
}

}  // namespace engine
