/*
 * Collects mouse, touch, wheel and key input between frames and hands it over as one InputFrame
 * per Poll. The held primary button and each finger are entries in pointers_; Poll reports them,
 * then drops those whose lift it has just reported. The reported and liftPending flags make sure
 * that a tap shorter than a frame is still seen as a press and then a lift.
 */
#include "backends/sdl/PointerTracker.h"

namespace backends::sdl {

void PointerTracker::MouseMoved(engine::Vec2 at) {
    mousePosition_ = at;
    mouseInside_ = true;
    if (auto it = pointers_.find(kMousePointer); it != pointers_.end() && it->second.down) {
        it->second.position = at;
    }
}

void PointerTracker::MouseButton(int button, bool down, engine::Vec2 at) {
    mousePosition_ = at;
    // Only the primary button is a finger: a right or middle click on a tile must not select it.
    if (button != kPrimaryButton) {
        return;
    }
    const bool before = primaryDown_;
    primaryDown_ = down;
    // Act on changes only: a repeated press or release without its counterpart does nothing to the
    // pointer.
    if (!before && down) {
        auto it = pointers_.find(kMousePointer);
        if (it != pointers_.end() && it->second.liftPending) {
            // Pressed again before the engine saw the first press: one longer press it is.
            it->second.liftPending = false;
            it->second.position = at;
        } else {
            pointers_[kMousePointer] = Pointer{at};
        }
    } else if (before && !down) {
        Lift(kMousePointer, at);
    }
}

void PointerTracker::MouseLeft() {
    // Only hovering ends here; a held button stays down until its release or CancelAll.
    mouseInside_ = false;
}

void PointerTracker::FingerDown(std::int64_t finger, engine::Vec2 at) {
    if (const auto known = fingerIds_.find(finger); known != fingerIds_.end()) {
        // A second press of a finger already down counts as a move, so it keeps its id.
        FingerMoved(finger, at);
        return;
    }
    const int id = FreeTouchId();
    fingerIds_[finger] = id;
    pointers_[id] = Pointer{at};
}

void PointerTracker::FingerMoved(std::int64_t finger, engine::Vec2 at) {
    const auto known = fingerIds_.find(finger);
    if (known == fingerIds_.end()) {
        return;
    }
    if (auto it = pointers_.find(known->second); it != pointers_.end() && it->second.down) {
        it->second.position = at;
    }
}

void PointerTracker::FingerUp(std::int64_t finger, engine::Vec2 at) {
    const auto known = fingerIds_.find(finger);
    if (known == fingerIds_.end()) {
        return;
    }
    Lift(known->second, at);
    // The finger is forgotten at once, but its pointer stays until Poll has reported the lift.
    fingerIds_.erase(known);
}

void PointerTracker::Lift(int id, engine::Vec2 at) {
    const auto it = pointers_.find(id);
    if (it == pointers_.end() || !it->second.down) {
        return;
    }
    Pointer& p = it->second;
    p.position = at;
    // Press and release before the first Poll: that Poll reports the pointer down and then marks
    // it lifted, and the next one reports it up and removes it.
    if (p.reported) {
        p.down = false;
    } else {
        p.liftPending = true;
    }
}

void PointerTracker::CancelAll() {
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        Pointer& p = it->second;
        if (!p.reported) {
            it = pointers_.erase(it);  // the engine never saw it: nothing to take back
            continue;
        }
        if (p.down) {
            p.down = false;
            p.cancelled = true;
        }
        ++it;
    }
    // With these reset, a late release of a cancelled finger or button finds nothing to lift.
    fingerIds_.clear();
    primaryDown_ = false;
}

int PointerTracker::FreeTouchId() const {
    // Takes the lowest free id above the mouse's. An id whose lift is still unreported counts as
    // taken, so a new touch is not mistaken for the old one.
    int id = kMousePointer + 1;
    while (pointers_.contains(id)) {
        ++id;
    }
    return id;
}

engine::InputFrame PointerTracker::Poll() {
    engine::InputFrame frame;
    bool mouseIsFinger = false;
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        Pointer& p = it->second;
        frame.pointers.push_back({it->first, p.position, p.down, p.cancelled});
        mouseIsFinger = mouseIsFinger || it->first == kMousePointer;
        // The lift has just gone into the frame, so the pointer is reported up exactly once.
        if (!p.down) {
            it = pointers_.erase(it);
            continue;
        }
        p.reported = true;
        if (p.liftPending) {
            p.liftPending = false;
            p.down = false;
        }
        ++it;
    }
    frame.scrollDelta = wheel_;
    wheel_ = 0.0F;
    frame.keys = std::move(keys_);
    // A moved-from container has no guaranteed content, so it is emptied explicitly for the next
    // frame.
    keys_.clear();
    // While the mouse is a finger (down, or lifting in this frame) it does not hover too.
    frame.hasHover = mouseInside_ && !mouseIsFinger;
    frame.hoverPosition = mousePosition_;
    return frame;
}

}  // namespace backends::sdl
