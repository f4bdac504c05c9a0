#include "game/score/DynamicScore.h"

#include <string>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "game/score/LabelStacking.h"
#include "game/score/Score.h"
#include "game/utils/Wait.h"

namespace numbers {

void DynamicScore::Awake() {
    engine::TweenManager::Get().SetDefaultAutoKill(true);
    score = GetComponent<engine::Text>();
    for (engine::Graphic* graphic : gameObject().GetComponentsInChildren<engine::Graphic>(true)) {
        graphics_.emplace_back(graphic, graphic->color.a);
    }
}

void DynamicScore::OnEnable() {
    // A label flies once and lives once: shown again, it must not start a second flight
    // or a second clock.
    if (begun_) {
        return;
    }
    begun_ = true;
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->Play(animator->GetCurrentStateName());
    }
    if (Score* counter = Score::Instance()) {
        ScoreUpdate(counter->transform());
    } else {
        Fly(std::nullopt);
    }
    engine::GameObject& label = gameObject();
    Wait::ForSeconds(label, kLifetime, [&label] { label.world().Destroy(label); });
}

void DynamicScore::SetScoreInt(int value) {
    if (score != nullptr) {
        score->text = "+ " + std::to_string(value);
    }
}

void DynamicScore::ScoreUpdate(const engine::Transform& targeTransform) {
    // The counter is read now, as a move to it would: a counter that goes later (a scene
    // load) leaves nothing behind for the label to reach for.
    Fly(Destination{targeTransform.position(), targeTransform.WorldRect()});
}

void DynamicScore::Fly(const std::optional<Destination>& destination) {
    if (flight_) {
        flight_->Kill();
    }
    path_.reset();
    // The label is put in place after it is made, so it takes its slot at the flight's first
    // step; until then it is not shown where it may cover another.
    Fade(0.0F);
    const engine::Ref<DynamicScore> self(this);
    flight_ = engine::Tweens::Float(0.0F, 1.0F, kFlight, [self, destination](float share) {
        if (DynamicScore* label = self.Get()) {
            label->Step(share, destination);
        }
    });
    flight_->SetEase(engine::Ease::Linear).SetTarget(gameObject());
}

void DynamicScore::Step(float share, const std::optional<Destination>& destination) {
    if (!path_) {
        path_ = Plan(share, destination);
    }
    transform().SetPosition(path_->PositionAt(share));
    Fade(path_->AlphaAt(share));
}

void DynamicScore::Fade(float alpha) {
    for (const auto& [graphic, own] : graphics_) {
        if (engine::Graphic* g = graphic.Get()) {
            g->color.a = own * alpha;
        }
    }
}

FloatingPath DynamicScore::Plan(float share, const std::optional<Destination>& destination) const {
    FlightStart start;
    start.time = engine::Time::Get().time() - static_cast<double>(share * kFlight);
    start.duration = kFlight;
    // The flight keeps the tween library's usual curve; the path applies it itself so that
    // where a label is and how faded it is always agree.
    start.ease = engine::TweenManager::Get().DefaultEase();
    start.from = transform().position();
    start.rect = transform().WorldRect();
    if (destination) {
        start.hasCounter = true;
        start.to = destination->position;
        start.counterRect = destination->box;
    }
    const std::vector<FloatingPath> others = LabelsBeside();
    return LabelStacking::Place(start, others, ScreenArea());
}

std::vector<FloatingPath> DynamicScore::LabelsBeside() const {
    std::vector<FloatingPath> paths;
    auto note = [&](const engine::GameObject& object) {
        if (&object == &gameObject() || object.IsScheduledForDestroy() ||
            !object.activeInHierarchy()) {
            return;
        }
        if (const auto* label = object.GetComponent<DynamicScore>()) {
            if (const FloatingPath* path = label->Path()) {
                paths.push_back(*path);
            }
        }
    };
    if (const engine::GameObject* parent = gameObject().parent()) {
        for (const auto& child : parent->children()) {
            note(*child);
        }
    } else {
        for (const engine::GameObject* root : gameObject().world().Roots()) {
            note(*root);
        }
    }
    return paths;
}

std::optional<engine::Rect> DynamicScore::ScreenArea() const {
    const engine::GameObject* top = gameObject().parent();
    if (top == nullptr) {
        return std::nullopt;
    }
    while (top->parent() != nullptr) {
        top = top->parent();
    }
    return top->transform().WorldRect();
}

}  // namespace numbers
