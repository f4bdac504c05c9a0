#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace numbers {

// Plays the bomb's explosion where it went off.
class UIParticlesController final : public engine::Component {
  public:
    engine::Template vfxNumberExplosionTemplate;

    void Awake() override;
};

}  // namespace numbers
