#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerSettings.h"

namespace numbers {

// The settings panel: the gear opens it, each row shows its setting's value and a tap on the
// row changes it at once (a switch flips, the language and the size step on to the next
// choice), and the close row puts it away. While it is open its shade keeps taps off the board.
class SettingsMenu final : public engine::Component {
  public:
    enum class Row { Sound, Music, Vibration, Language, HighContrast, UiScale, SolverHint, Close };
    struct RowParts {
        Row row = Row::Close;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> value;  // none on the close row
    };

    // Design data.
    engine::Ref<engine::Button> opener;
    engine::Ref<engine::GameObject> panel;  // the shade and the card, shown while open
    engine::Ref<engine::GameObject> card;
    std::vector<RowParts> rows;

    static SettingsMenu* Instance() { return instance_.Get(); }
    // The row's name as the keyboard's focus and the automation know it: "sound", "close", ...
    static const char* RowName(Row row);

    bool IsOpen() const { return open_; }
    void Open();
    void Close();
    // What a tap on the row does; nothing while the panel is closed.
    void Choose(Row row);
    // What the row's value label says now; empty for the close row.
    static std::string ValueText(Row row);
    // The rows' buttons, top to bottom, named "settings:" and the row's name.
    std::vector<std::pair<std::string, engine::Button*>> Buttons() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static constexpr float kPopSeconds = 0.22F;
    static constexpr float kHideSeconds = 0.12F;

  private:
    void ShowValues();

    bool open_ = false;
    std::shared_ptr<engine::Tween> pop_;
    std::unique_ptr<PlayerSettings::Listener> settings_;
    engine::Subscription language_;
    static inline engine::Ref<SettingsMenu> instance_;
};

}  // namespace numbers
