#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace app {

// The message and yes/no dialogs as the player sees them: whether each is up, and the texts
// its on-screen labels hold.
nlohmann::ordered_json AlertsReport();
// The daily reward: the timer button's text and state, and its panel.
nlohmann::ordered_json DailyReport(const engine::World& world);

}  // namespace app
