/*
 * Loads a picture file through SDL_image, converts it to RGBA bytes whatever its own format, and
 * copies them into a PixelImage that no longer depends on SDL's surfaces.
 */
#include "backends/sdl/PixelImage.h"

#include <SDL_image.h>

#include <algorithm>

#include "backends/sdl/SdlHandles.h"

namespace backends::sdl {

std::optional<PixelImage> ReadPicture(const std::filesystem::path& file) {
    SdlPtr<SDL_Surface> loaded(IMG_Load(file.string().c_str()));
    if (!loaded) {
        return std::nullopt;
    }
    SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return std::nullopt;
    }
    PixelImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba.get());
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // A surface row takes pitch bytes, which may include padding after the pixels, while the
        // image's rows are packed; one copy of the whole block would shift the rows.
        std::copy_n(pixels + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4,
                    image.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}

}  // namespace backends::sdl
