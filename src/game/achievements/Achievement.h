#pragma once

#include <string>
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace numbers {

class Score;

// One achievement card: white and tappable when reached, dark grey and locked otherwise; a
// tap shows its picture and description. A card is reached when the scene says so or once the
// best score comes to its NeedScore: it looks again each time it shows, and at each new best
// while it shows.
class Achievement final : public engine::Component {
  public:
    static constexpr const char* kReachedMark = "\u2605";
    static constexpr const char* kLockedMark = "\u2014";

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Slider> slider;  // the card's own bar; nothing drives it
    engine::Ref<engine::Text> mark;      // a star once reached, a dash until then
    bool open = false;
    int NeedScore = 0;
    std::string sprite;
    std::string description;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    void Refresh();
    void ShowMessage() const;

    engine::Ref<Score> score_;
    engine::Subscription newBest_;
};

}  // namespace numbers
