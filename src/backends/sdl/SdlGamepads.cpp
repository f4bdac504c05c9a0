/*
 * Opens controllers as SDL announces them and turns their button presses into key presses queued
 * on the PointerTracker, so they go out with the keyboard's in its next Poll. Open controllers are
 * held in pads_ by instance id, from the added event to the removed one. If controller support did
 * not start, OnEvent ignores everything.
 */
#include "backends/sdl/SdlGamepads.h"

#include "backends/sdl/PointerTracker.h"
#include "engine/core/Log.h"

namespace backends::sdl {

// Names follow SDL's key names, as the keyboard path reports them. The two flags after a name are
// Ctrl and Shift, so the left shoulder is Shift+Tab and the right one plain Tab.
std::optional<engine::KeyPress> GamepadKey(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return engine::KeyPress{"Up"};
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return engine::KeyPress{"Down"};
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return engine::KeyPress{"Left"};
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return engine::KeyPress{"Right"};
        case SDL_CONTROLLER_BUTTON_A:
            return engine::KeyPress{"Return"};
        case SDL_CONTROLLER_BUTTON_B:
            return engine::KeyPress{"Escape"};
        case SDL_CONTROLLER_BUTTON_X:
            return engine::KeyPress{"A"};
        case SDL_CONTROLLER_BUTTON_Y:
            return engine::KeyPress{"H"};
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return engine::KeyPress{"Tab", false, true};
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return engine::KeyPress{"Tab"};
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return engine::KeyPress{"B"};
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return engine::KeyPress{"C"};
        case SDL_CONTROLLER_BUTTON_BACK:
            return engine::KeyPress{"U"};
        case SDL_CONTROLLER_BUTTON_START:
            return engine::KeyPress{"R"};
        default:
            return std::nullopt;
    }
}

SdlGamepads::SdlGamepads() {
    // SDL also sends an added event for each controller already plugged in at this point, so
    // OnEvent opens those too.
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) {
        engine::Debug::Log(std::string("No game controllers (") + SDL_GetError() +
                           "); the keyboard plays");
    }
}

SdlGamepads::~SdlGamepads() {
    // Controllers must be closed while the subsystem still runs, so this cannot be left to the
    // member's own destructor.
    pads_.clear();
    if (started_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void SdlGamepads::OnEvent(const SDL_Event& event, PointerTracker& input) {
    if (!started_) {
        return;
    }
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // The event names the device by its index now; it is known by its id from here on.
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                const SDL_JoystickID id =
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                // If the id is already held, the older handle is closed; SDL counts opens, so the
                // controller itself stays open.
                pads_[id].reset(pad);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Here the event's number is the instance id, not a device index, so it matches the
            // map's key; an unknown id erases nothing.
            pads_.erase(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (auto key =
                    GamepadKey(static_cast<SDL_GameControllerButton>(event.cbutton.button))) {
                input.Key(std::move(*key));
            }
            break;
        default:
            break;
    }
}

}  // namespace backends::sdl
