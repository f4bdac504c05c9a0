#include "game/views/CellView.h"

#include <string>

#include "engine/core/GameObject.h"

namespace numbers {

namespace {
constexpr std::size_t kDigitChild = 2;
}  // namespace

void CellView::Awake() {
    _button = GetComponent<engine::Button>();
    if (background != nullptr) {
        _defaultColor = background->color;
    }
    if (gameObject().childCount() > kDigitChild) {
        weight = gameObject().GetChild(kDigitChild).GetComponent<engine::Text>();
    }
}

TilePalette CellView::Palette() const {
    return {_defaultColor, colorStartDelete, colorMidDelete};
}

void CellView::Show(const CellLook& look) {
    if (shownOnce_ && look == shown_) {
        return;
    }
    if (weight != nullptr) {
        if (!shownOnce_ || look.digit != shown_.digit) {
            weight->text = std::to_string(look.digit);
        }
        weight->color.a = look.digitAlpha;
    }
    if (background != nullptr) {
        background->set_enabled(look.backgroundShown);
        if (look.backgroundShown) {
            background->color = look.background;
        }
    }
    if (_button != nullptr) {
        _button->set_interactable(look.interactable);
    }
    shown_ = look;
    shownOnce_ = true;
}

bool CellView::IsHighlighted() const {
    return background != nullptr && background->enabled();
}

bool CellView::IsActive() const {
    return _button != nullptr && _button->interactable();
}

void CellView::AddClickListener(const engine::Object& owner,
                                std::function<void(CellView&)> action) {
    if (_button == nullptr) {
        return;
    }
    _button->onClick.AddListener(owner, [this, act = std::move(action)] { act(*this); });
}

}  // namespace numbers
