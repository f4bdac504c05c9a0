/*
 * Breaks boxes into rows in two passes: the first finds how many rows are needed, the second caps
 * the boxes per row to even them out. FlowRows then places the rows from the top and centres them
 * once the widest is known. FlowColumns reuses all of this by swapping the axes.
 */
#include "engine/ui/FlowLayout.h"

#include <algorithm>

namespace engine {

namespace {

// How many boxes go in each row: first as many as fit, then spread evenly over that many rows.
std::vector<std::size_t> RowCounts(const std::vector<Vec2>& sizes, float width, float gap,
                                   std::size_t perRow) {
    std::vector<std::size_t> counts;
    float used = 0.0F;
    for (const Vec2& size : sizes) {
        const bool opened = !counts.empty() && counts.back() > 0;
        // The first box of a row needs no gap and is accepted even when wider than the room, so no
        // row is empty.
        const float need = opened ? used + gap + size.x : size.x;
        if (counts.empty() || (opened && (need > width || counts.back() >= perRow))) {
            counts.push_back(1);
            used = size.x;
        } else {
            ++counts.back();
            used = need;
        }
    }
    return counts;
}

}  // namespace

Flow FlowRows(const std::vector<Vec2>& sizes, float width, float gap) {
    Flow flow;
    flow.at.resize(sizes.size());
    if (sizes.empty()) {
        return flow;
    }
    const std::size_t rows = RowCounts(sizes, width, gap, sizes.size()).size();
    // Rounds up. Six boxes 100 wide with gap 10 in a room of 540 first go five and one; two rows
    // give (6 + 2 - 1) / 2 = 3, and the second pass makes three and three.
    const std::size_t even = (sizes.size() + rows - 1) / rows;
    const std::vector<std::size_t> counts = RowCounts(sizes, width, gap, even);

    std::size_t first = 0;
    float top = 0.0F;
    for (const std::size_t count : counts) {
        float rowWidth = gap * static_cast<float>(count - 1);
        float rowHeight = 0.0F;
        for (std::size_t i = first; i < first + count; ++i) {
            rowWidth += sizes[i].x;
            rowHeight = std::max(rowHeight, sizes[i].y);
        }
        flow.size.x = std::max(flow.size.x, rowWidth);
        flow.fits = flow.fits && rowWidth <= width;
        float left = 0.0F;
        for (std::size_t i = first; i < first + count; ++i) {
            flow.at[i] = {left, top + (rowHeight - sizes[i].y) / 2};
            left += sizes[i].x + gap;
        }
        first += count;
        top += rowHeight + gap;
    }
    // Each row added a gap below itself; the last one is taken off.
    flow.size.y = top - gap;
    // Centre each row across the block, now that the widest one is known.
    first = 0;
    for (const std::size_t count : counts) {
        const float rowRight = flow.at[first + count - 1].x + sizes[first + count - 1].x;
        // In a block 320 wide, a row ending at 100 moves right by 110.
        const float shift = (flow.size.x - rowRight) / 2;
        for (std::size_t i = first; i < first + count; ++i) {
            flow.at[i].x += shift;
        }
        first += count;
    }
    return flow;
}

// A box 30 by 80 is laid out as 80 by 30 with the height as the row limit, then positions and
// block size are swapped back.
Flow FlowColumns(const std::vector<Vec2>& sizes, float height, float gap) {
    std::vector<Vec2> turned;
    turned.reserve(sizes.size());
    for (const Vec2& size : sizes) {
        turned.push_back({size.y, size.x});
    }
    Flow flow = FlowRows(turned, height, gap);
    for (Vec2& at : flow.at) {
        at = {at.y, at.x};
    }
    flow.size = {flow.size.y, flow.size.x};
    return flow;
}

}  // namespace engine
