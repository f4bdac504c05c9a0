#include "game/views/CellView.h"

#include <string>

#include "engine/core/World.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/controllers/GridController.h"
#include "game/utils/Wait.h"

namespace numbers {

namespace {
constexpr float kHighlightHold = 0.5F;
constexpr std::size_t kDigitChild = 2;
}  // namespace

void CellView::Awake() {
    _button = GetComponent<engine::Button>();
    _borderImage = GetComponent<engine::Image>();
    if (background != nullptr) {
        _defaultColor = background->color;
    }
    if (gameObject().childCount() > kDigitChild) {
        weight = gameObject().GetChild(kDigitChild).GetComponent<engine::Text>();
    }
}

void CellView::SetWeight(int value) {
    _weight = value;
    if (weight != nullptr) {
        weight->text = std::to_string(value);
    }
}

void CellView::Activate() {
    // A tile lit again within the hold of an earlier rejected pair keeps its new highlight.
    CancelPendingHide();
    if (background != nullptr) {
        background->set_enabled(true);
    }
}

void CellView::DeactivateImmediate() {
    CancelPendingHide();
    if (background != nullptr) {
        background->set_enabled(false);
    }
}

void CellView::Deactivate() {
    CancelPendingHide();
    pendingHide_ = Wait::ForSeconds(*this, kHighlightHold, [this] {
        pendingHide_ = {};
        DeactivateImmediate();
    });
}

void CellView::CancelPendingHide() {
    if (pendingHide_) {
        Wait::Stop(pendingHide_);
        pendingHide_ = {};
    }
}

bool CellView::IsHighlighted() const {
    return background != nullptr && background->enabled();
}

void CellView::SetDigitAlpha(float alpha) {
    if (weight != nullptr) {
        weight->color.a = alpha;
    }
}

void CellView::Enable() {
    DeactivateImmediate();
    SetDigitAlpha(1.0F);
    if (_button != nullptr) {
        _button->set_interactable(true);
    }
}

void CellView::Disable() {
    DeactivateImmediate();
    SetDigitAlpha(kClearedAlpha);
    if (_button != nullptr) {
        _button->set_interactable(false);
    }
}

void CellView::Lock() {
    DeactivateImmediate();
    SetDigitAlpha(kLockedAlpha);
    if (_button != nullptr) {
        _button->set_interactable(false);
    }
}

bool CellView::IsActive() const {
    return _button != nullptr && _button->interactable();
}

void CellView::AddClickListener(std::function<void(CellView&)> action) {
    if (_button == nullptr) {
        return;
    }
    _button->onClick.AddListener([this, act = std::move(action)] { act(*this); });
}

void CellView::DoMove(engine::Vec2 endValue, float duration) {
    if (tweenerMove) {
        tweenerMove->Kill();
    }
    tweenerMove = engine::DOLocalMove(transform(), endValue, duration);
    std::weak_ptr<engine::Tween> weakTween = tweenerMove;
    tweenerMove->OnComplete([weakTween] {
        // The layout takes the tiles back and places every one exactly.
        if (GridController* controller = GridController::Instance()) {
            controller->SetLayoutEnabled(true);
            controller->SetFitterEnabled(true);
        }
        if (auto tween = weakTween.lock()) {
            tween->Kill();
        }
    });
}

void CellView::DoDeleteCell(float duration, std::function<void()> onComplete) {
    if (background == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    background->color = colorStartDelete;
    background->set_enabled(true);
    const float half = duration / 2.0F;
    const engine::Ref<CellView> self(this);
    engine::DOColor(*background, colorMidDelete, half)
        ->OnComplete([self, half, done = std::move(onComplete)]() mutable {
            CellView* view = self.Get();
            if (view == nullptr) {
                return;
            }
            if (view->weight != nullptr) {
                engine::DOFade(*view->weight, 0.0F, half);
            }
            engine::DOColor(*view->background, view->colorStartDelete, half)
                ->OnComplete(std::move(done));
        });
}

void CellView::DestroyCurrView() {
    if (GridController* controller = GridController::Instance()) {
        controller->RemoveView(*this);
    }
    engine::GameObject& object = gameObject();
    Wait::NextFrame(object, [&object] { object.world().Destroy(object); });
}

void CellView::SetSprite(const std::string& sprite) {
    if (_borderImage != nullptr) {
        _borderImage->sprite = sprite;
    }
}

}  // namespace numbers
