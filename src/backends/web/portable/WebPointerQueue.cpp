/*
 * Buffers pointer, wheel and key events and replays them into the scripted input once per frame.
 * Pointer events are taken from the front of the queue until one has to wait, and that one stays
 * queued with everything behind it, which keeps their order. The map from pointer to finger lives
 * across frames, from a touch to its lift or cancel.
 */
#include "backends/web/portable/WebPointerQueue.h"

#include <set>

namespace backends::web {

void WebPointerQueue::Push(Kind kind, int pointer, engine::Vec2 position) {
    events_.push_back({kind, pointer, position});
}

int WebPointerQueue::FingerOf(int pointer, const std::set<int>& liftedThisFrame) {
    if (const auto it = fingers_.find(pointer); it != fingers_.end()) {
        return it->second;
    }
    int finger = 1;
    // A finger lifted in this frame is still reported once, as lifted: not to be reused yet.
    std::set<int> used = liftedThisFrame;
    for (const auto& [id, f] : fingers_) {
        used.insert(f);
    }
    // Takes the lowest free number: with fingers 1 and 2 down and 1 lifted in this frame, a new
    // touch gets 3; a frame later it would get 1.
    while (used.contains(finger)) {
        ++finger;
    }
    fingers_.emplace(pointer, finger);
    return finger;
}

void WebPointerQueue::ApplyTo(ScriptedInput& input) {
    std::set<int> wentDown;
    std::set<int> lifted;
    while (!events_.empty()) {
        const Event event = events_.front();
        // Looked up before the event is applied. Moves, lifts and cancels of a pointer that has
        // not touched down are dropped below.
        const bool known = fingers_.contains(event.pointer);
        if ((event.kind == Kind::Up || event.kind == Kind::Cancel) &&
            wentDown.contains(event.pointer)) {
            break;  // the lift is the next frame's
        }
        if (event.kind == Kind::Down && known && input.IsDown(fingers_.at(event.pointer))) {
            break;  // a second touch of the same pointer waits for the first one's lift
        }
        events_.pop_front();
        switch (event.kind) {
            case Kind::Down:
                input.Down(FingerOf(event.pointer, lifted), event.position);
                wentDown.insert(event.pointer);
                break;
            case Kind::Move:
                if (known) {
                    input.Move(fingers_.at(event.pointer), event.position);
                }
                break;
            case Kind::Up:
            case Kind::Cancel:
                if (known) {
                    const int finger = fingers_.at(event.pointer);
                    if (event.kind == Kind::Up) {
                        // Up carries no position, so the finger is first moved to where it lifted.
                        input.Move(finger, event.position);
                        input.Up(finger);
                    } else {
                        input.Cancel(finger);
                    }
                    fingers_.erase(event.pointer);
                    lifted.insert(finger);
                }
                break;
        }
    }
    // Keys and scroll are handed over whole in each frame, even when the loop above stopped early.
    for (engine::KeyPress& key : keys_) {
        input.Key(std::move(key));
    }
    keys_.clear();
    if (scroll_ != 0.0F) {
        input.Scroll(scroll_);
        scroll_ = 0.0F;
    }
}

}  // namespace backends::web
