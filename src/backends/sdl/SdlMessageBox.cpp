/*
 * Shows a blocking SDL error box with no parent window, and copies SDL's error text out only if it
 * fails.
 */
#include "backends/sdl/SdlMessageBox.h"

#include <SDL.h>

namespace backends::sdl {

bool ShowErrorBox(const std::string& title, const std::string& message, std::string* reason) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) ==
        0) {
        return true;
    }
    if (reason != nullptr) {
        *reason = SDL_GetError();
    }
    return false;
}

}  // namespace backends::sdl
