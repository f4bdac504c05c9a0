#pragma once

#include <cstdint>
#include <vector>

#include "backends/sdl/SdlHandles.h"

namespace backends::sdl {

// An 8-bit straight-alpha colour.
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

// A picture made once on the CPU and drawn many times: a shape or a run of text as coverage
// (a white mask, tinted per draw), or a sprite in its own colours (tinted per draw too). A
// GPU canvas keeps its texture of it alongside; a software canvas reads the pixels directly.
struct Raster {
    enum class Kind { Coverage, Color };

    Kind kind = Kind::Coverage;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;   // Coverage: width * height, 0..255
    std::vector<std::uint32_t> argb;      // Color: width * height, 0xAARRGGBB, straight alpha
    mutable SdlPtr<SDL_Texture> texture;  // the GPU canvas's copy, made on first draw

    bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace backends::sdl
