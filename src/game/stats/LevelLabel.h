#pragma once

#include "engine/core/Component.h"

namespace numbers {

// The top bar's "Level N": the text on its object, N one past the levels won. It follows a
// won level, a restart and the board the game comes back to.
class LevelLabel final : public engine::Component {
  public:
    void Start() override;
    void Refresh();
};

}  // namespace numbers
