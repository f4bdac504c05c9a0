#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/data/PlayerSettings.h"

namespace numbers {

// The top bar's "Level N": the text on its object, N one past the levels won. It follows a
// won level, a restart, the board the game comes back to, and a change of language.
class LevelLabel final : public engine::Component {
  public:
    void Start() override;
    void Refresh();

  private:
    std::unique_ptr<PlayerSettings::Listener> settings_;
};

}  // namespace numbers
