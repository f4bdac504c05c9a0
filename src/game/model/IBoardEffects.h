#pragma once

#include <functional>
#include <memory>

namespace numbers {

// Everything the board rules do to the world outside the board: the phone's tap on a pair that
// does not clear, and calls after a delay (the staggered fade of a removed row). The board
// controller installs the running game's; a board with none installed taps nothing and makes
// its delayed calls at once, so the rules run and are tested with no scene at all.
class IBoardEffects {
  public:
    virtual ~IBoardEffects() = default;

    virtual void LightTap() = 0;
    // Calls `call` once, `seconds` of game time from now.
    virtual void After(float seconds, std::function<void()> call) = 0;
};

// What a board does with no world around it.
class ImmediateBoardEffects final : public IBoardEffects {
  public:
    void LightTap() override {}
    void After(float /*seconds*/, std::function<void()> call) override {
        if (call) {
            call();
        }
    }

    static const std::shared_ptr<IBoardEffects>& Shared() {
        static const std::shared_ptr<IBoardEffects> none =
            std::make_shared<ImmediateBoardEffects>();
        return none;
    }
};

}  // namespace numbers
