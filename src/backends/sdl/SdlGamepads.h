#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>

#include "engine/platform/IInputSource.h"

namespace backends::sdl {

class PointerTracker;

// The key a game controller's button stands for, so a gamepad plays as the keyboard does: the
// pad walks the tiles, A selects or answers yes, B answers no or goes back, the shoulders walk
// the buttons, X adds numbers, Y asks for a hint, the sticks' clicks pick the bomb and the
// digit remover, Back undoes and Start restarts. None for a button with no use.
std::optional<engine::KeyPress> GamepadKey(SDL_GameControllerButton button);

// The game controllers plugged in, through SDL's game controller interface, opened as they
// come and closed as they go; each button press reaches the game as its key.
class SdlGamepads {
  public:
    // Starts SDL's controller support; a machine without it plays on with the keyboard.
    SdlGamepads();
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // A controller event: plugged, unplugged or a button pressed. Others are left alone.
    void OnEvent(const SDL_Event& event, PointerTracker& input);

  private:
    struct Closer {
        void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
    };
    bool started_ = false;
    std::map<SDL_JoystickID, std::unique_ptr<SDL_GameController, Closer>> pads_;
};

}  // namespace backends::sdl
