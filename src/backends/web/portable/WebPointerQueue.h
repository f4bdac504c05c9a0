#pragma once

#include <deque>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "backends/headless/ScriptedInput.h"
#include "engine/core/Math.h"

namespace backends::web {

// The browser's pointer events as they come, between frames, handed to the engine's input a
// frame at a time. A finger that touches and lifts between two frames (a quick tap) must
// still be seen down for one frame, or the tap is lost: so a lift waits for the next frame
// when its finger went down in this one.
class WebPointerQueue {
  public:
    enum class Kind { Down, Move, Up, Cancel };

    // `pointer` is the browser's pointer id; each gets a finger of its own, from 1 up (the
    // automation protocol's finger is 0).
    void Push(Kind kind, int pointer, engine::Vec2 position);
    void PushScroll(float delta) { scroll_ += delta; }
    void PushKey(engine::KeyPress key) { keys_.push_back(std::move(key)); }
    // This frame's share of the events, into `input`.
    void ApplyTo(ScriptedInput& input);
    bool Empty() const { return events_.empty() && scroll_ == 0.0F && keys_.empty(); }

  private:
    struct Event {
        Kind kind;
        int pointer;
        engine::Vec2 position;
    };
    int FingerOf(int pointer, const std::set<int>& liftedThisFrame);

    std::deque<Event> events_;
    std::map<int, int> fingers_;  // browser pointer id -> finger
    float scroll_ = 0.0F;
    std::vector<engine::KeyPress> keys_;
};

}  // namespace backends::web
