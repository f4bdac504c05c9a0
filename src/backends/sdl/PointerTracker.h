#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/platform/IInputSource.h"

namespace backends::sdl {

// Turns the window's mouse and touch events (already in logical units) into the pointers the
// engine polls once a frame. The mouse is pointer 0 while its primary button is held and a
// hover position otherwise (the other buttons do nothing); each real touch is a pointer numbered
// from 1, reusing the lowest free number as a phone does.
//
// Events arrive many to a frame. A press and its release inside one frame (a quick trackpad
// tap) is reported as down in that frame and lifted in the next: the engine ignores a lift it
// never saw go down, so reporting only the lift would lose the tap.
class PointerTracker final : public engine::IInputSource {
  public:
    static constexpr int kMousePointer = 0;
    static constexpr int kPrimaryButton = 1;

    void MouseMoved(engine::Vec2 at);
    // `button` is the platform's button number (1 left, 2 middle, 3 right, ...).
    void MouseButton(int button, bool down, engine::Vec2 at);
    // The cursor left the window: no hover until it comes back.
    void MouseLeft();

    void FingerDown(std::int64_t finger, engine::Vec2 at);
    void FingerMoved(std::int64_t finger, engine::Vec2 at);
    void FingerUp(std::int64_t finger, engine::Vec2 at);

    // Screen units, positive scrolls down; adds up until the next Poll.
    void Wheel(float delta) { wheel_ += delta; }
    // A key pressed, by SDL's name; the keys of a frame go with its next Poll.
    void Key(engine::KeyPress key) { keys_.push_back(std::move(key)); }

    // The window lost focus with fingers or buttons down: their lifts will go to someone else,
    // so every held pointer is cancelled now rather than left stuck.
    void CancelAll();

    engine::InputFrame Poll() override;

  private:
    struct Pointer {
        engine::Vec2 position;
        bool down = true;
        bool cancelled = false;
        bool reported = false;     // the engine has seen it down at least once
        bool liftPending = false;  // lifted before its first report: lift after that report
    };

    void Lift(int id, engine::Vec2 at);
    int FreeTouchId() const;

    std::map<int, Pointer> pointers_;        // by engine pointer id
    std::map<std::int64_t, int> fingerIds_;  // platform finger -> engine pointer id
    bool primaryDown_ = false;
    engine::Vec2 mousePosition_;
    bool mouseInside_ = false;
    float wheel_ = 0.0F;
    std::vector<engine::KeyPress> keys_;
};

}  // namespace backends::sdl
