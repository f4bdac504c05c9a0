/*
 * Derives touch phases by comparing each raw pointer with the touch of the same id in the previous
 * frame. BeginFrame builds the new list through Apply, adds lifts for fingers that vanished, and
 * only then replaces the old list. Requested taps pass through Apply too, so they get the same
 * phases as real fingers.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/World.h"

namespace engine {

Input& Input::Get() {
    Input* input = World::Current().services().input;
    if (input == nullptr) {
        throw std::logic_error("this world has no input");
    }
    return *input;
}

void Input::Apply(const RawPointer& raw, std::vector<Touch>& next) const {
    // A touch that has already ended or been cancelled does not match, so an id reused in the very
    // next frame starts again with Began and a zero delta.
    const auto previous = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) {
        return t.fingerId == raw.id && t.phase != TouchPhase::Ended &&
               t.phase != TouchPhase::Canceled;
    });
    const bool known = previous != touches_.end();
    Touch touch;
    touch.fingerId = raw.id;
    touch.position = raw.position;
    touch.deltaPosition = known ? raw.position - previous->position : Vec2{};
    if (raw.cancelled) {
        if (!known) {
            return;
        }
        touch.phase = TouchPhase::Canceled;
    } else if (!raw.down) {
        if (!known) {
            return;  // a lift we never saw go down
        }
        touch.phase = TouchPhase::Ended;
    } else if (!known) {
        touch.phase = TouchPhase::Began;
    } else {
        touch.phase = touch.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    next.push_back(touch);
}

void Input::BeginFrame(const InputFrame& frame) {
    std::vector<Touch> next;
    next.reserve(frame.pointers.size());
    for (const RawPointer& raw : frame.pointers) {
        Apply(raw, next);
    }
    if (tapAt_) {
        // A tap takes two frames. In the first tapDown_ is false, so the finger is sent as down;
        // in the second it is sent as lifted and tapAt_ is cleared, which lets Tap accept a new
        // request.
        Apply({kTapFinger, *tapAt_, !tapDown_, false}, next);
        if (tapDown_) {
            tapAt_.reset();
        }
        tapDown_ = !tapDown_;
    }
    // A finger the backend stopped reporting without a lift is treated as lifted where it was.
    for (const Touch& old : touches_) {
        // Touches that already ended are left out, otherwise their lift would be reported again
        // every frame.
        const bool live = old.phase != TouchPhase::Ended && old.phase != TouchPhase::Canceled;
        const bool reported = std::any_of(
            next.begin(), next.end(), [&](const Touch& t) { return t.fingerId == old.fingerId; });
        if (live && !reported) {
            Touch lifted = old;
            lifted.deltaPosition = {};
            lifted.phase = TouchPhase::Ended;
            next.push_back(lifted);
        }
    }
    // Replaced last, because Apply and the loop above still read the previous frame's touches.
    touches_ = std::move(next);
    scrollDelta_ = frame.scrollDelta;
    hasHover_ = frame.hasHover;
    hoverPosition_ = frame.hoverPosition;
    keys_ = frame.keys;
}

void Input::Tap(Vec2 position) {
    if (!tapAt_) {
        tapAt_ = position;
    }
}

}  // namespace engine
