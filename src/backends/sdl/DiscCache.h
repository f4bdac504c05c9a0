#pragma once

#include <memory>
#include <unordered_map>

#include "backends/sdl/Raster.h"

namespace backends::sdl {

// Anti-aliased discs, one coverage raster per pixel radius: the four corners of every rounded
// rectangle of that radius are quarters of it. Radii repeat (tiles, buttons, badges), so a
// board draws all its corners from a handful of small rasters.
class DiscCache {
  public:
    static constexpr int kMaxRadius = 1024;

    // A 2r x 2r coverage raster; null for radii out of range.
    const Raster* Get(int radius);
    void Clear() { discs_.clear(); }

  private:
    std::unordered_map<int, std::unique_ptr<Raster>> discs_;
};

}  // namespace backends::sdl
