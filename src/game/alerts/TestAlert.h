#pragma once

#include "engine/core/Component.h"

namespace numbers {

class Alerts;

// The daily reward button's hook into the dialogs.
class TestAlert final : public engine::Component {
  public:
    Alerts* alerts = nullptr;

    void GetDailyReward();
};

}  // namespace numbers
