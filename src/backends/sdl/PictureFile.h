#pragma once

#include <filesystem>

#include "backends/sdl/PixelImage.h"

namespace backends::sdl {

// Writes the picture as a PNG of width × height pixels, smoothly scaled when that is not its
// own size. False when the picture is empty or the file cannot be written.
bool SavePicture(const PixelImage& image, int width, int height, const std::filesystem::path& file);

}  // namespace backends::sdl
