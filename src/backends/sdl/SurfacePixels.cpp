/*
 * Copies the pixels of an SDL surface into a Raster that owns them. Both entry points share one
 * reader, which converts the surface to a fixed 32-bit layout; one then reduces each pixel to its
 * alpha byte, the other keeps the colours. The surface passed in is neither changed nor freed.
 */
#include "backends/sdl/SurfacePixels.h"

#include <cstring>

namespace backends::sdl {

namespace {

// The surface as 0xAARRGGBB rows without padding.
bool ReadArgb(SDL_Surface* surface, Raster& out) {
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) {
        return false;
    }
    SdlPtr<SDL_Surface> converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted || SDL_LockSurface(converted.get()) != 0) {
        return false;
    }
    out.width = converted->w;
    out.height = converted->h;
    out.argb.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    const auto* base = static_cast<const std::uint8_t*>(converted->pixels);
    for (int y = 0; y < out.height; ++y) {
        // Rows are copied one at a time because pitch may exceed the pixel bytes: 3 pixels take 12
        // bytes even where rows start 16 apart.
        std::memcpy(
            out.argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width),
            base + static_cast<std::ptrdiff_t>(y) * converted->pitch,
            static_cast<std::size_t>(out.width) * 4);
    }
    SDL_UnlockSurface(converted.get());
    return true;
}

}  // namespace

Raster CoverageOf(SDL_Surface* surface) {
    Raster raster;
    if (!ReadArgb(surface, raster)) {
        return {};
    }
    raster.kind = Raster::Kind::Coverage;
    raster.coverage.resize(raster.argb.size());
    for (std::size_t i = 0; i < raster.argb.size(); ++i) {
        // Alpha is the top byte, so 0x80FFFFFF leaves 0x80.
        raster.coverage[i] = static_cast<std::uint8_t>(raster.argb[i] >> 24U);
    }
    raster.argb.clear();
    raster.argb.shrink_to_fit();
    return raster;
}

Raster ColorsOf(SDL_Surface* surface) {
    Raster raster;
    if (!ReadArgb(surface, raster)) {
        return {};
    }
    raster.kind = Raster::Kind::Color;
    return raster;
}

}  // namespace backends::sdl
