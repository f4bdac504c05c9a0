#pragma once

#include <unordered_map>

#include "backends/sdl/SdlHandles.h"

namespace backends::sdl {

// White anti-aliased discs, one texture per pixel radius: the four corners of every rounded
// rectangle of that radius are quarters of it, tinted by colour mod. Radii repeat (tiles,
// buttons, badges), so a board draws its corners from a handful of small textures.
class DiscCache {
  public:
    static constexpr int kMaxRadius = 1024;

    explicit DiscCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // A 2r x 2r texture whose alpha is the disc's coverage; null if it cannot be made.
    SDL_Texture* Get(int radius);
    void Clear() { discs_.clear(); }

  private:
    SDL_Renderer* renderer_;
    std::unordered_map<int, SdlPtr<SDL_Texture>> discs_;
};

}  // namespace backends::sdl
