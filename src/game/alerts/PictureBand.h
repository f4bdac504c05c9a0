#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace numbers {

// The band at the top of a dialog's card that holds its picture. A dialog with no picture closes
// the band: the card loses its height and everything else on it moves up by half of it, so the
// card stays centred. Opening and closing again restores the design exactly.
class PictureBand {
  public:
    // card: the dialog's card; pictures: the objects that live in the band (hidden when shut).
    PictureBand(engine::GameObject* card, std::vector<const engine::GameObject*> pictures,
                float height);

    void Fit(bool hasPicture);
    bool IsShut() const { return shut_; }

  private:
    bool InBand(const engine::GameObject& child) const;

    engine::Ref<engine::GameObject> card_;
    std::vector<const engine::GameObject*> pictures_;
    float height_ = 0.0F;
    bool shut_ = false;
};

}  // namespace numbers
