#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace numbers {

// One achievement card: white and tappable when reached, dark grey and locked otherwise; a
// tap shows its picture and description.
class Achievement final : public engine::Component {
  public:
    engine::Image* image = nullptr;
    engine::Slider* slider = nullptr;  // the card's own bar; nothing drives it
    bool open = false;
    int NeedScore = 0;
    std::string sprite;
    std::string description;

    void OnEnable() override;
    void Start() override;

  private:
    void ShowMessage() const;
};

}  // namespace numbers
