#include "backends/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace backends::sdl {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

}  // namespace

SdlLibraries::SdlLibraries(StartKey /*key*/) {}

std::unique_ptr<SdlLibraries> SdlLibraries::Start(bool offscreen, const std::string& appName,
                                                  std::string* reason) {
    const auto fail = [reason](const std::string& why) {
        if (reason != nullptr) {
            *reason = why;
        }
        return nullptr;
    };
    if (offscreen) {
        // For this process only (a hint, not the environment, so child processes and a later
        // windowed start are untouched). Tests and screenshots must not grab SIGINT either.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    }
    SDL_SetHint(SDL_HINT_APP_NAME, appName.c_str());
    // The tracker handles mouse and touch apart; SDL's imitations of one by the other would
    // make every touch a second pointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    auto libraries = std::make_unique<SdlLibraries>(StartKey{});
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        return fail(std::string("SDL could not start its video (") + SDL_GetError() +
                    "); is there a display? Offscreen mode needs none");
    }
    libraries->video_ = true;
    // With no display SDL falls back to drivers that draw nowhere. A window there would be
    // invisible: say so, unless someone asked for such a driver by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver != nullptr ? driver : "";
    if (!offscreen && SDL_getenv("SDL_VIDEODRIVER") == nullptr &&
        (name == "offscreen" || name == "dummy")) {
        return fail("No display to open a window on (SDL found only its \"" + name +
                    "\" video driver); set DISPLAY, or run offscreen");
    }
    if (TTF_Init() != 0) {
        return fail(std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
    libraries->ttf_ = true;
    // SVG needs no init; PNG (for screenshots) may be a loadable module.
    IMG_Init(IMG_INIT_PNG);
    libraries->image_ = true;
    return libraries;
}

SdlLibraries::~SdlLibraries() {
    if (image_) {
        IMG_Quit();
    }
    if (ttf_) {
        TTF_Quit();
    }
    if (video_) {
        SDL_QuitSubSystem(kSubsystems);
    }
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

}  // namespace backends::sdl
