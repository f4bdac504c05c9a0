#pragma once

namespace numbers {

class CellView;

// What the hint found: the two tiles of a pair that clears, the earlier one first; both null
// when nothing on the board clears.
struct TipData {
    TipData(bool isActive, CellView* view1, CellView* view2)
        : IsActive(isActive), View1(view1), View2(view2) {}

    bool IsActive = false;
    CellView* View1 = nullptr;
    CellView* View2 = nullptr;
};

}  // namespace numbers
