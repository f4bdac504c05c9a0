/*
 * Makes a disc's coverage raster the first time its radius is asked for and returns the stored one
 * afterwards. Values run from 0 outside to 255 inside, with sampled steps along the edge to smooth
 * it.
 */
#include "backends/sdl/DiscCache.h"

#include <cmath>
#include <cstdint>

namespace backends::sdl {

namespace {

// How much of the pixel (px, py) lies inside a circle of radius r around (r, r): a 4 x 4 grid
// of samples on the edge, a plain inside/outside test elsewhere.
float Coverage(int px, int py, int r) {
    const auto radius = static_cast<float>(r);
    const float cx = static_cast<float>(px) + 0.5F - radius;
    const float cy = static_cast<float>(py) + 0.5F - radius;
    const float d = std::sqrt(cx * cx + cy * cy);
    // Half a pixel's diagonal is about 0.71, so beyond a margin of 0.75 a pixel lies wholly on one
    // side and needs no sampling.
    if (d <= radius - 0.75F) {
        return 1.0F;
    }
    if (d >= radius + 0.75F) {
        return 0.0F;
    }
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
            // Samples sit at the centres of the 16 subcells. With r = 2, pixel (0, 0) has 6
            // inside, giving 0.375, stored as 96.
            const float x = cx - 0.5F + (static_cast<float>(sx) + 0.5F) / 4.0F;
            const float y = cy - 0.5F + (static_cast<float>(sy) + 0.5F) / 4.0F;
            inside += x * x + y * y <= radius * radius ? 1 : 0;
        }
    }
    return static_cast<float>(inside) / 16.0F;
}

}  // namespace

const Raster* DiscCache::Get(int radius) {
    // Callers must expect null for such radii.
    if (radius <= 0 || radius > kMaxRadius) {
        return nullptr;
    }
    if (const auto it = discs_.find(radius); it != discs_.end()) {
        return it->second.get();
    }
    auto disc = std::make_unique<Raster>();
    disc->kind = Raster::Kind::Coverage;
    disc->width = disc->height = radius * 2;
    disc->coverage.resize(static_cast<std::size_t>(disc->width) *
                          static_cast<std::size_t>(disc->height));
    for (int y = 0; y < disc->height; ++y) {
        for (int x = 0; x < disc->width; ++x) {
            disc->coverage[static_cast<std::size_t>(y * disc->width + x)] =
                static_cast<std::uint8_t>(std::lround(Coverage(x, y, radius) * 255.0F));
        }
    }
    // The map owns the raster through a pointer, so the returned address survives later
    // insertions.
    return discs_.emplace(radius, std::move(disc)).first->second.get();
}

}  // namespace backends::sdl
