#pragma once

#include "backends/sdl/Raster.h"

namespace backends::sdl {

// What SDL_ttf and SDL_image hand back, as rasters: a white text run as its alpha only, a
// sprite in its own colours. An empty raster when the surface cannot be read.
Raster CoverageOf(SDL_Surface* surface);
Raster ColorsOf(SDL_Surface* surface);

}  // namespace backends::sdl
