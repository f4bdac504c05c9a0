#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Where a row-by-row (or column-by-column) flow puts boxes of the given sizes: each box's
// top-left corner inside the block, and the block's size. Rows are filled as evenly as the
// room allows (six buttons that need two rows go three and three, not five and one), each row
// is centred across the block and each box is centred in its row's height.
struct Flow {
    std::vector<Vec2> at;  // one per size, in order
    Vec2 size;
    // False when a single box is wider (for columns: taller) than the room: the flow then
    // overruns, and the caller should shrink what it lays out.
    bool fits = true;
};

// Rows no wider than `width`, `gap` between boxes and between rows.
Flow FlowRows(const std::vector<Vec2>& sizes, float width, float gap);
// The same turned a quarter: columns no taller than `height`, each centred down the block.
Flow FlowColumns(const std::vector<Vec2>& sizes, float height, float gap);

}  // namespace engine
