/*
 * Keeps the text component on its object in step with the level text, refreshing at start, on
 * board events and on settings changes.
 */
#include "game/stats/LevelLabel.h"

#include "engine/ui/Text.h"
#include "game/localization/Res.h"
#include "game/scriptables/StaticData.h"
#include "game/stats/PlayStats.h"

namespace numbers {

void LevelLabel::Start() {
    Refresh();
    if (const auto events = StaticData::GetEvents()) {
        // The bus outlives the scene; these go with the label.
        events->OnComplete.Subscribe(*this, [this] { Refresh(); });
        events->OnReload.Subscribe(*this, [this] { Refresh(); });
    }
    settings_ = std::make_unique<PlayerSettings::Listener>([this] { Refresh(); });
}

void LevelLabel::Refresh() {
    if (auto* text = GetComponent<engine::Text>()) {
        const std::string shown = PlayStats::LevelText(Res::lang());
        // Assigns only on a difference, so an event that changes neither level nor language leaves
        // the text alone.
        if (text->text != shown) {
            text->text = shown;
        }
    }
}

}  // namespace numbers
