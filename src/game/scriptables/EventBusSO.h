#pragma once

#include <tuple>

#include "engine/core/Event.h"
#include "game/bonus/BonusName.h"

namespace numbers {

class CellView;

// The shared event bus asset. It has no design-time members; its events gain subscribers at
// run time.
struct EventBusSO {
    // A booster was used, on a tile where it has one (the hint and undo pass none).
    engine::Event<BonusName, CellView*> onBonusUsing;
    // The player confirmed reloading the level.
    engine::Event<> OnReload;
    // A level was won.
    engine::Event<> OnComplete;

    static constexpr auto JsonFields() { return std::tuple{}; }
};

}  // namespace numbers
