/*
 * Gathers scripted events into state that Poll turns into one frame. Fingers persist from poll to
 * poll until lifted, while scroll and keys are handed over once and then emptied.
 */
#include "backends/headless/ScriptedInput.h"

namespace backends {

void ScriptedInput::Down(int finger, engine::Vec2 position) {
    fingers_[finger] = {position};
}

void ScriptedInput::Move(int finger, engine::Vec2 position) {
    if (auto it = fingers_.find(finger); it != fingers_.end() && it->second.down) {
        it->second.position = position;
    }
}

// The entry stays for Poll to report: a finger put down and lifted between two polls appears once,
// already up.
void ScriptedInput::Up(int finger) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) {
        it->second.down = false;
    }
}

void ScriptedInput::Cancel(int finger) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) {
        it->second.down = false;
        it->second.cancelled = true;
    }
}

bool ScriptedInput::IsDown(int finger) const {
    const auto it = fingers_.find(finger);
    return it != fingers_.end() && it->second.down;
}

engine::InputFrame ScriptedInput::Poll() {
    engine::InputFrame frame;
    // Read before the loop, which erases lifted fingers; otherwise the frame reporting finger 0's
    // lift would also report a hover.
    const bool mouseIsFinger = fingers_.contains(0);
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        const Finger& f = it->second;
        frame.pointers.push_back({it->first, f.position, f.down, f.cancelled});
        it = f.down ? std::next(it) : fingers_.erase(it);
    }
    frame.scrollDelta = scroll_;
    scroll_ = 0.0F;
    frame.keys = std::move(keys_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    keys_.clear();
    if (hover_ && !mouseIsFinger) {
        frame.hasHover = true;
        frame.hoverPosition = *hover_;
    }
    return frame;
}

}  // namespace backends
