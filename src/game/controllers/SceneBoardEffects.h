#pragma once

#include "game/model/IBoardEffects.h"

namespace numbers {

// The running game's side of the board's effects: the phone's haptics and the shared wait.
class SceneBoardEffects final : public IBoardEffects {
  public:
    void LightTap() override;
    void After(float seconds, std::function<void()> call) override;
};

}  // namespace numbers
