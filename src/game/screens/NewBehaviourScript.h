#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"

namespace numbers {

// Plays the chest-opening animation on request (a scene button calls Play).
class NewBehaviourScript final : public engine::Component {
  public:
    void Awake() override { _animator = GetComponent<engine::Animator>(); }
    void Play() {
        if (_animator != nullptr) {
            _animator->Play("ChestOpen");
        }
    }

  private:
    engine::Ref<engine::Animator> _animator;
};

}  // namespace numbers
