#pragma once

#include <cstddef>
#include <cstdint>

namespace backends::sdl {

// Texture caches keep what recent frames drew. Once a cache holds more than `capacity`
// entries, those not drawn in the last `keepFrames` frames go: a rolling score or a popping
// dialog makes a new texture per frame, and none of those is worth keeping.
template <class Map>
void EvictStale(Map& entries, std::uint64_t frame, std::size_t capacity,
                std::uint64_t keepFrames = 2) {
    if (entries.size() <= capacity) {
        return;
    }
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.lastUsed + keepFrames < frame) {
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace backends::sdl
