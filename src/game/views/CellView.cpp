/*
 * Turns a CellLook into the colours, sizes and switches of one tile's components, in the usual
 * style or the high-contrast one. Awake records how the template made those components and both
 * styles are built from that record, so it has to run before a look is shown. Show remembers the
 * last look applied and skips an equal one; SetHighContrast clears that memory to push the same
 * look through the other style.
 */
#include "game/views/CellView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "game/views/ContrastTheme.h"

namespace numbers {

namespace {
// Zero-based, so the tile needs at least three children for its digit text to be found.
constexpr std::size_t kDigitChild = 2;
}  // namespace

void CellView::Awake() {
    _button = GetComponent<engine::Button>();
    card_ = GetComponent<engine::Image>();
    if (card_ != nullptr) {
        cardColor_ = card_->color;
    }
    if (background != nullptr) {
        _defaultColor = background->color;
        highlightSize_ = background->transform().size;
        highlightRadius_ = background->cornerRadius;
    }
    if (gameObject().childCount() > kDigitChild) {
        weight = gameObject().GetChild(kDigitChild).GetComponent<engine::Text>();
    }
    if (weight != nullptr) {
        digitColor_ = weight->color;
    }
    // A tile created while the theme is on starts in it, as the theme's own repaint reaches only
    // tiles that exist when it runs.
    highContrast_ = ContrastTheme::On();
}

TilePalette CellView::Palette() const {
    return {_defaultColor, colorStartDelete, colorMidDelete};
}

void CellView::SetHighContrast(bool on) {
    if (on == highContrast_) {
        return;
    }
    highContrast_ = on;
    if (!on) {
        RestoreUsualLook();
    }
    if (shownOnce_) {
        // Without this, Show would see an equal look and return, leaving the tile in the previous
        // style.
        shownOnce_ = false;
        Show(shown_);
    }
}

// Puts back what ShowContrast changed, from the values Awake saved. The background's enabled flag
// and the digit's alpha depend on the look, so they are left to the next Show.
void CellView::RestoreUsualLook() {
    if (card_ != nullptr) {
        card_->color = cardColor_;
    }
    if (background != nullptr) {
        background->transform().size = highlightSize_;
        background->cornerRadius = highlightRadius_;
        background->color = _defaultColor;
    }
    if (weight != nullptr) {
        weight->color = digitColor_;
    }
    if (stroke != nullptr) {
        stroke->set_enabled(false);
    }
    if (marker != nullptr) {
        marker->set_enabled(false);
    }
    if (shade != nullptr) {
        shade->SetActive(true);
    }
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
    // Comes after the digit's alpha is set because ShowContrast replaces the digit's whole colour,
    // alpha included.
    if (highContrast_) {
        ShowContrast(look);
    } else if (background != nullptr) {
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

void CellView::ShowContrast(const CellLook& look) {
    float frame = kFrame;
    engine::Color frameColor = contrast.frame;
    engine::Color fill = contrast.fill;
    float digitAlpha = look.digitAlpha;
    bool struck = false;
    bool marked = false;
    switch (look.state) {
        case TileState::Live:
            break;
        case TileState::Highlighted:
            frame = kSelectedFrame;
            fill = contrast.selectedFill;
            break;
        case TileState::Hinted:
            fill = contrast.selectedFill;
            marked = true;
            break;
        case TileState::Locked:
            frameColor = contrast.lockedFrame;
            struck = true;
            break;
        case TileState::Cleared:
            frame = 0.0F;
            frameColor = engine::Color::Clear();
            fill = engine::Color::Clear();
            digitAlpha = kContrastClearedAlpha;
            break;
        case TileState::Fading:
            frameColor = contrast.lockedFrame;
            fill = look.backgroundShown ? look.background : engine::Color::Clear();
            // Rescales the fade to the stronger cleared alpha used here: 0.25 becomes 0.4 and
            // 0.125 becomes 0.2, so a cleared digit does not jump when its row starts to fade.
            digitAlpha = look.digitAlpha > 0.0F
                             ? kContrastClearedAlpha * look.digitAlpha / CellLooks::kClearedAlpha
                             : 0.0F;
            break;
    }
    if (card_ != nullptr) {
        card_->color = frameColor;
    }
    if (background != nullptr) {
        background->set_enabled(true);
        background->color = fill;
        // Taking the frame off both sides lets the card show round the fill: a selected tile's
        // frame of 6 costs 12 in each dimension. It starts from the saved size, so repeated calls
        // do not shrink it further.
        background->transform().size = {highlightSize_.x - 2 * frame, highlightSize_.y - 2 * frame};
        background->cornerRadius = std::max(0.0F, highlightRadius_ - frame);
    }
    if (weight != nullptr) {
        weight->color = contrast.digit;
        weight->color.a = digitAlpha;
    }
    if (stroke != nullptr) {
        stroke->set_enabled(struck);
    }
    if (marker != nullptr) {
        marker->set_enabled(marked);
    }
    if (shade != nullptr && shade->activeSelf()) {
        shade->SetActive(false);
    }
}

bool CellView::IsHighlighted() const {
    // High contrast keeps the background enabled in every state, so the state has to answer
    // instead.
    if (highContrast_) {
        return shown_.state == TileState::Highlighted || shown_.state == TileState::Hinted;
    }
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
