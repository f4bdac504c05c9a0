/*
 * Gives SDL, SDL_ttf and SDL_mixer objects a single owner that calls the matching free function,
 * chosen by overload on the pointer's type.
 */
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace backends::sdl {

// Owning handles for SDL's C objects.
struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

// An empty handle calls no deleter. A handle must be gone before the library behind it shuts down.
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

}  // namespace backends::sdl
