#pragma once

#include <nlohmann/json.hpp>

namespace app {

// The message and yes/no dialogs as the player sees them: whether each is up, and the texts
// its on-screen labels hold.
nlohmann::ordered_json AlertsReport();

}  // namespace app
