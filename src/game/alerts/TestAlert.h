#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace numbers {

class Alerts;

// The daily reward button's hook into the dialogs.
class TestAlert final : public engine::Component {
  public:
    engine::Ref<Alerts> alerts;

    void GetDailyReward();
};

}  // namespace numbers
