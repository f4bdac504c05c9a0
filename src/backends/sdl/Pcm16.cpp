/*
 * Turns float audio samples into 16-bit integers, one by one.
 */
#include "backends/sdl/Pcm16.h"

#include <algorithm>
#include <cmath>

namespace backends::sdl {

std::vector<std::int16_t> ToPcm16(std::span<const float> samples) {
    std::vector<std::int16_t> out;
    out.reserve(samples.size());
    for (const float s : samples) {
        const float clipped = std::isnan(s) ? 0.0F : std::clamp(s, -1.0F, 1.0F);
        // Both ends scale alike: 1.0 gives 32767 and -1.0 gives -32767, so -32768 does not occur.
        out.push_back(static_cast<std::int16_t>(std::lround(clipped * 32767.0F)));
    }
    return out;
}

}  // namespace backends::sdl
