#include "backends/sdl/DiscCache.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Log.h"

namespace backends::sdl {

namespace {

// How much of the pixel (px, py) lies inside a circle of radius r around (r, r): exact enough
// with a 4 x 4 sample grid on the edge, and a plain inside/outside test elsewhere.
float Coverage(int px, int py, int r) {
    const float radius = static_cast<float>(r);
    const float cx = static_cast<float>(px) + 0.5F - radius;
    const float cy = static_cast<float>(py) + 0.5F - radius;
    const float d = std::sqrt(cx * cx + cy * cy);
    if (d <= radius - 0.75F) {
        return 1.0F;
    }
    if (d >= radius + 0.75F) {
        return 0.0F;
    }
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
            const float x = cx - 0.5F + (static_cast<float>(sx) + 0.5F) / 4.0F;
            const float y = cy - 0.5F + (static_cast<float>(sy) + 0.5F) / 4.0F;
            inside += x * x + y * y <= radius * radius ? 1 : 0;
        }
    }
    return static_cast<float>(inside) / 16.0F;
}

}  // namespace

SDL_Texture* DiscCache::Get(int radius) {
    if (radius <= 0 || radius > kMaxRadius) {
        return nullptr;
    }
    if (const auto it = discs_.find(radius); it != discs_.end()) {
        return it->second.get();
    }
    const int size = radius * 2;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) *
                                      static_cast<std::size_t>(size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const auto alpha =
                static_cast<std::uint32_t>(std::lround(Coverage(x, y, radius) * 255));
            pixels[static_cast<std::size_t>(y * size + x)] = (alpha << 24U) | 0x00FFFFFFU;
        }
    }
    SdlPtr<SDL_Texture> texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                  SDL_TEXTUREACCESS_STATIC, size, size));
    if (!texture) {
        // Square corners from now on for this radius, and one line about it.
        engine::Debug::LogWarning(std::string("Corner texture failed: ") + SDL_GetError());
        discs_.emplace(radius, nullptr);
        return nullptr;
    }
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), size * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_Texture* raw = texture.get();
    discs_.emplace(radius, std::move(texture));
    return raw;
}

}  // namespace backends::sdl
