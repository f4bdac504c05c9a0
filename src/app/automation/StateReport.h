#pragma once

#include <nlohmann/json.hpp>

namespace backends {
class HeadlessEngine;
}

namespace app {

// The whole visible state of the game as one JSON object. Each field is one entry of a table
// in the source, so adding a field is one small change.
nlohmann::ordered_json StateReport(backends::HeadlessEngine& host);

}  // namespace app
