#pragma once

#include <utility>

#include "engine/core/Object.h"

namespace numbers {

class CellView;

// What the hint found: the two tiles of a pair that clears, the earlier one first; both null
// when nothing on the board clears.
struct TipData {
    TipData(bool isActive, engine::Ref<CellView> view1, engine::Ref<CellView> view2)
        : IsActive(isActive), View1(std::move(view1)), View2(std::move(view2)) {}

    bool IsActive = false;
    engine::Ref<CellView> View1;
    engine::Ref<CellView> View2;
};

}  // namespace numbers
