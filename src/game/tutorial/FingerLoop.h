#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace numbers {

// The finger that shows where to tap, looping until it is stopped. Each loop flies from the
// screen centre to each point in turn and presses there, then ends back at the centre, so the
// next loop starts where the last one left it. Points are read anew every frame: the finger
// stays on a tile that slides or scrolls while it shows.
class FingerLoop {
  public:
    static constexpr float kMoveSeconds = 1.0F;
    static constexpr float kPressSeconds = 0.3F;
    static constexpr float kPressScale = 0.8F;

    // Where to press now; none while there is nothing to point at, and the last place stands.
    using Point = std::function<std::optional<engine::Vec2>()>;

    struct Sprites {
        std::string move;   // while it flies
        std::string press;  // while it presses
    };

    // Shows the finger and starts its loop over the points, in place of any loop running.
    void Start(engine::Image& finger, Sprites sprites, std::vector<Point> points);
    // Stops the loop and hides the finger, back at its normal size.
    void Stop();
    bool Running() const { return state_ != nullptr; }
    // Puts the finger where its loop has it now, over the points where they are now. The
    // flights do it as they step; a press needs it each frame to stay on a moving tile.
    void Follow();

  private:
    struct State;

    static void Place(State& state);
    static void ShowSprite(State& state, bool pressing);

    // Shared with the loop's steps, which hold it weakly: once stopped, a step finds nothing.
    std::shared_ptr<State> state_;
    std::shared_ptr<engine::Sequence> sequence_;
};

}  // namespace numbers
