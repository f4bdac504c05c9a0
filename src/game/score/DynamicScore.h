#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace numbers {

// The floating "+ 30" of an award: it flies to the counter for a second and is gone after 1.1.
class DynamicScore final : public engine::Component {
  public:
    static constexpr float kFlight = 1.0F;
    static constexpr float kLifetime = 1.1F;

    void SetScoreInt(int value);
    void ScoreUpdate(const engine::Transform& targeTransform);

    void Awake() override;
    void OnEnable() override;

  private:
    engine::Text* score = nullptr;
};

}  // namespace numbers
