#pragma once

#include <functional>
#include <memory>
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "game/model/ICellView.h"

namespace numbers {

// The tile of one board cell: prints its digit, lights a highlight when selected, dims when
// cleared, plays the delete animation when its row goes, and slides when rows above it go.
class CellView final : public engine::Component,
                       public ICellView,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
  public:
    // Design data: the highlight behind the digit and the delete animation's colours.
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> weight;  // found at creation: the text of the third child
    engine::Color colorStartDelete = engine::Color::Rgb(0xFFD54F);
    engine::Color colorMidDelete = engine::Color::Rgb(0xFF8A65);

    int Index() const override { return Index_; }
    void SetIndex(int index) override { Index_ = index; }
    int Weight() const { return _weight; }
    void SetWeight(int value) override;

    void Activate();
    void DeactivateImmediate();
    // Hides the highlight after 0.5 seconds.
    void Deactivate();
    void Enable();
    void Disable() override;
    // Live but not to be tapped now (outside a lesson): dimmed less than a cleared tile, so the
    // player still sees which digits are on the board.
    void Lock();
    bool IsActive() const;
    bool IsHighlighted() const;
    void AddClickListener(std::function<void(CellView&)> action);
    void DoMove(engine::Vec2 endValue, float duration);
    void DoDeleteCell(float duration, std::function<void()> onComplete) override;
    void DestroyCurrView() override;
    void SetSprite(const std::string& sprite);

    int ViewInstanceId() const override { return GetInstanceID(); }
    std::weak_ptr<const void> ViewLifeToken() const override { return LifeToken(); }

    void OnPointerDown(engine::PointerEventData& /*eventData*/) override {}
    void OnPointerUp(engine::PointerEventData& /*eventData*/) override {}

    void Awake() override;

    static constexpr float kClearedAlpha = 0.25F;
    static constexpr float kLockedAlpha = 0.6F;

  private:
    void SetDigitAlpha(float alpha);
    void CancelPendingHide();

    engine::Ref<engine::Image> _borderImage;
    int Index_ = 0;
    engine::Ref<engine::Button> _button;
    engine::Color _defaultColor;
    int _weight = 0;
    std::shared_ptr<engine::Tween> tweenerMove;
    engine::RoutineHandle pendingHide_;
};

}  // namespace numbers
