/*
 * Resizes a dialog's card as its picture comes and goes, shifting the children outside the band by
 * half the change, with the current state kept in a flag.
 */
#include "game/alerts/PictureBand.h"

#include <algorithm>

namespace numbers {

PictureBand::PictureBand(engine::GameObject* card, std::vector<const engine::GameObject*> pictures,
                         float height)
    : card_(card), pictures_(std::move(pictures)), height_(height) {}

bool PictureBand::InBand(const engine::GameObject& child) const {
    return std::find(pictures_.begin(), pictures_.end(), &child) != pictures_.end();
}

void PictureBand::Fit(bool hasPicture) {
    engine::GameObject* card = card_.Get();
    // The two flags are opposites, so unequal means nothing to do; without this a second
    // Fit(false) would take height_ off again.
    if (card == nullptr || hasPicture != shut_) {
        return;  // already as asked
    }
    const float change = hasPicture ? height_ : -height_;
    card->transform().size.y += change;
    for (std::size_t i = 0; i < card->childCount(); ++i) {
        engine::GameObject& child = card->GetChild(i);
        if (!InBand(child)) {
            child.transform().localPosition.y += change / 2.0F;
        }
    }
    shut_ = !hasPicture;
}

}  // namespace numbers
