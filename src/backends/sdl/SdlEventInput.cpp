#include "backends/sdl/SdlEventInput.h"

#include <cstdint>

namespace backends::sdl {

namespace {

// One wheel notch scrolls about one row of tiles.
constexpr float kWheelStep = 60.0F;

bool IsArrow(SDL_Keycode key) {
    return key == SDLK_LEFT || key == SDLK_RIGHT || key == SDLK_UP || key == SDLK_DOWN;
}

// A key by what it types, or by where it sits when it types no Latin letter (a Russian
// layout's), so the letter shortcuts stay where they are.
const char* KeyName(const SDL_Keysym& key) {
    const bool typesNonLatin = (key.sym & SDLK_SCANCODE_MASK) == 0 && key.sym >= 128;
    return typesNonLatin ? SDL_GetScancodeName(key.scancode) : SDL_GetKeyName(key.sym);
}

engine::Vec2 FromWindow(const LogicalViewport& viewport, int x, int y) {
    return viewport.WindowToLogical({static_cast<float>(x), static_cast<float>(y)});
}

WindowRequest FeedKey(const SDL_KeyboardEvent& key, PointerTracker& input) {
    const auto mod = static_cast<unsigned>(key.keysym.mod);
    if (key.keysym.sym == SDLK_F11) {
        // A held F11 would flip the window back and forth at the key's repeat rate.
        const bool plain = (mod & (KMOD_CTRL | KMOD_SHIFT | KMOD_ALT | KMOD_GUI)) == 0U;
        return key.repeat == 0 && plain ? WindowRequest::ToggleFullScreen : WindowRequest::None;
    }
    // A held arrow walks on; a held letter presses its button once.
    if (key.repeat == 0 || IsArrow(key.keysym.sym)) {
        input.Key({KeyName(key.keysym), (mod & KMOD_CTRL) != 0U, (mod & KMOD_SHIFT) != 0U});
    }
    return WindowRequest::None;
}

void FeedFinger(const SDL_TouchFingerEvent& touch, Uint32 type, const LogicalViewport& viewport,
                PointerTracker& input) {
    if (touch.touchId == SDL_MOUSE_TOUCHID) {
        return;  // SDL's copy of a mouse event as a touch
    }
    const engine::Vec2 at = viewport.NormalizedToLogical({touch.x, touch.y});
    const auto finger = static_cast<std::int64_t>(touch.fingerId);
    if (type == SDL_FINGERDOWN) {
        input.FingerDown(finger, at);
    } else if (type == SDL_FINGERMOTION) {
        input.FingerMoved(finger, at);
    } else {
        input.FingerUp(finger, at);
    }
}

}  // namespace

WindowRequest FeedInput(const SDL_Event& e, const LogicalViewport& viewport,
                        PointerTracker& input) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                input.MouseMoved(FromWindow(viewport, e.motion.x, e.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Every button goes to the tracker, which lets only the primary one touch.
            if (e.button.which != SDL_TOUCH_MOUSEID) {
                input.MouseButton(e.button.button, e.type == SDL_MOUSEBUTTONDOWN,
                                  FromWindow(viewport, e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0F : 1.0F;
                // SDL's y grows away from the user; ours grows down the page.
                input.Wheel(-e.wheel.preciseY * flip * kWheelStep);
            }
            break;
        case SDL_KEYDOWN:
            return FeedKey(e.key, input);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            FeedFinger(e.tfinger, e.type, viewport, input);
            break;
        default:
            break;
    }
    return WindowRequest::None;
}

}  // namespace backends::sdl
