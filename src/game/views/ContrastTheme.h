#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "game/data/PlayerSettings.h"

namespace numbers {

// The high-contrast theme, switched by the player's setting at once: every graphic of the
// scene painted in one of the usual colours takes its strong counterpart, and every tile
// takes its high-contrast look. Switched off, each graphic gets its usual colour back unless
// something repainted it meanwhile, so the usual look comes back exactly as it was.
class ContrastTheme final : public engine::Component {
  public:
    // Design data: each usual colour and the one it becomes; alpha is kept as the graphic has it.
    std::vector<std::pair<engine::Color, engine::Color>> swaps;

    static ContrastTheme* Instance() { return instance_.Get(); }
    // The scene shows the high-contrast theme now.
    static bool On() {
        const ContrastTheme* theme = Instance();
        return theme != nullptr && theme->on_;
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    struct Swapped {
        engine::Ref<engine::Graphic> graphic;
        engine::Color usual;
        engine::Color shown;
    };

    void Follow();
    void Paint(bool on);

    bool on_ = false;
    std::vector<Swapped> swapped_;
    std::unique_ptr<PlayerSettings::Listener> settings_;
    static inline engine::Ref<ContrastTheme> instance_;
};

}  // namespace numbers
