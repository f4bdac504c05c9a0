#pragma once

#include "game/views/CellRecord.h"

namespace numbers {

// What the hint found: the two cells of a pair that clears, the earlier one first; neither when
// nothing on the board clears.
struct TipData {
    TipData(bool isActive, CellKey view1, CellKey view2)
        : IsActive(isActive), View1(view1), View2(view2) {}

    bool IsActive = false;
    CellKey View1;
    CellKey View2;
};

}  // namespace numbers
