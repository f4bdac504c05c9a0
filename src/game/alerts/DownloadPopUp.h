#pragma once

#include <vector>
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace numbers {

// The yes/no panel. Each dialog's actions run once: a press closes the panel, forgets every
// action, makes both buttons interactable again and runs the chosen actions. A press on a panel
// that closes already does nothing.
class DownloadPopUp final : public engine::Component {
  public:
    engine::Event<> Yes;
    engine::Event<> No;
    engine::Ref<engine::Button> YesBut;  // its label is the text of its first child
    engine::Ref<engine::Button> NoBut;   // itself a text: its label is its own text
    engine::Ref<engine::Text> MainText;
    engine::Ref<engine::Text> MiniText;
    engine::Ref<engine::Text> DetailText;  // a line under the main text, empty for most questions
    // Shown in the yes button's place while that is switched off: the yes of a question is off
    // only on an offer of a video when none is ready, and a sentence says so better than a
    // button that cannot be pressed.
    engine::Ref<engine::Text> NoVideoText;
    engine::Ref<engine::Image> MainImage;
    std::vector<engine::Ref<engine::Image>> AdditionalImages;

    static DownloadPopUp* Instance() { return instance_.Get(); }

    void Awake() override;
    void Start() override;

    void PressYes();
    void PressNo();

  private:
    void Answer(engine::Event<>& chosen);

    static inline engine::Ref<DownloadPopUp> instance_;
};

}  // namespace numbers
