/*
 * Wraps an image's bytes in an SDL surface, stretches it into a second surface if the wanted size
 * differs, and writes the result as a PNG.
 */
#include "backends/sdl/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "backends/sdl/SdlHandles.h"

namespace backends::sdl {

bool SavePicture(const PixelImage& image, int width, int height,
                 const std::filesystem::path& file) {
    if (image.empty() || width <= 0 || height <= 0) {
        return false;
    }
    // SDL only reads the pixels here; the surface never writes through this pointer.
    void* pixels = const_cast<std::uint8_t*>(image.rgba.data());
    // The surface borrows the pixels without copying them, so the image must outlive it; rows are
    // packed, hence a pitch of width * 4.
    SdlPtr<SDL_Surface> source(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!source) {
        return false;
    }
    if (width == image.width && height == image.height) {
        return IMG_SavePNG(source.get(), file.string().c_str()) == 0;
    }
    SdlPtr<SDL_Surface> scaled(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    // The stretch needs both surfaces in the same 32-bit format, which is why the target is RGBA32
    // too.
    if (!scaled || SDL_SoftStretchLinear(source.get(), nullptr, scaled.get(), nullptr) != 0) {
        return false;
    }
    return IMG_SavePNG(scaled.get(), file.string().c_str()) == 0;
}

}  // namespace backends::sdl
