#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/score/FloatingPath.h"

namespace numbers {

// The floating "+ 30" of an award: it flies to the counter for a second and is gone after 1.1.
// Labels alive together under one parent stack so that none covers another, and each has faded
// before it reaches the counter's digits, so "+ 30" never reads as part of the score. The fade
// takes every graphic of the label (its text, and whatever the template draws behind it).
class DynamicScore final : public engine::Component {
  public:
    static constexpr float kFlight = 1.0F;
    static constexpr float kLifetime = 1.1F;

    void SetScoreInt(int value);
    // Flies the label to the object's world position over kFlight, fading before it touches
    // the object's rectangle.
    void ScoreUpdate(const engine::Transform& targeTransform);
    // The way this label flies, from the flight's first step on; null before that.
    const FloatingPath* Path() const { return path_ ? &*path_ : nullptr; }

    void Awake() override;
    void OnEnable() override;

  private:
    struct Destination {
        engine::Vec2 position;
        engine::Rect box;
    };

    void Fly(const std::optional<Destination>& destination);
    void Step(float share, const std::optional<Destination>& destination);
    void Fade(float alpha);
    FloatingPath Plan(float share, const std::optional<Destination>& destination) const;
    std::vector<FloatingPath> LabelsBeside() const;
    std::optional<engine::Rect> ScreenArea() const;

    engine::Ref<engine::Text> score;
    std::shared_ptr<engine::Tween> flight_;
    std::optional<FloatingPath> path_;
    // Each graphic with its own alpha, which the fade scales.
    std::vector<std::pair<engine::Ref<engine::Graphic>, float>> graphics_;
    bool begun_ = false;
};

}  // namespace numbers
