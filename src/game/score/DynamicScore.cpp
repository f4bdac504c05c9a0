#include "game/score/DynamicScore.h"

#include <string>

#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Animator.h"
#include "game/score/Score.h"
#include "game/utils/Wait.h"

namespace numbers {

void DynamicScore::Awake() {
    engine::TweenManager::Get().SetDefaultAutoKill(true);
    score = GetComponent<engine::Text>();
}

void DynamicScore::OnEnable() {
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->Play(animator->GetCurrentStateName());
    }
    if (Score* counter = Score::Instance()) {
        ScoreUpdate(counter->transform());
    }
    const engine::Ref<engine::GameObject> self(&gameObject());
    Wait::ForSeconds(kLifetime, [self] {
        if (engine::GameObject* label = self.Get()) {
            label->world().Destroy(*label);
        }
    });
}

void DynamicScore::SetScoreInt(int value) {
    if (score != nullptr) {
        score->text = "+ " + std::to_string(value);
    }
}

void DynamicScore::ScoreUpdate(const engine::Transform& targeTransform) {
    engine::DOMove(transform(), targeTransform.position(), kFlight);
}

}  // namespace numbers
