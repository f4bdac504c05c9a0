#include "game/bonus/TipSearch.h"

#include <cstddef>
#include <vector>

namespace numbers {

namespace {

// Every rule needs the two digits equal or adding up to ten. Asking that first keeps the board's
// full test, with its scans, for the few candidates that can pass; the full test still decides.
bool CanMatch(int first, int second) {
    return first == second || first + second == 10;
}

}  // namespace

std::optional<TipPair> FindTipPair(const GridModel& grid) {
    const std::vector<CellModel>& cells = grid.Grid;
    const int count = grid.CellCount();
    const auto value = [&cells](int position) {
        return cells[static_cast<std::size_t>(position)].Value();
    };

    int firstLive = 0;
    while (firstLive < count && value(firstLive) <= 0) {
        ++firstLive;
    }
    if (firstLive == count) {
        return std::nullopt;
    }
    int lastLive = count - 1;
    while (value(lastLive) <= 0) {
        --lastLive;
    }

    // A board read from text has no columns until a recount, and then no column rule applies.
    const int cols = grid.Cols;
    // The rules skip cleared (negative) cells only: any other cell in the way stops them, live
    // or not, so the scans below stop at the first cell that is not negative.
    int position = firstLive;
    while (position < lastLive) {
        // The last live cell lies ahead and stops this walk.
        int next = position + 1;
        while (value(next) < 0) {
            ++next;
        }
        const int digit = value(position);
        if (digit > 0) {
            const auto pairsWith = [&](int partner) {
                return CanMatch(digit, value(partner)) &&
                       grid.CalculateWithoutDelete(position, partner);
            };
            if (value(next) > 0 && pairsWith(next)) {
                return TipPair{position, next};
            }
            int below = count;
            if (cols > 0 && cols < count - position) {
                below = position + cols;
                while (below < count && value(below) < 0) {
                    below += cols;
                }
            }
            // With every cell between cleared, the cell below may be the next one, already tried.
            if (below < count && below != next && value(below) > 0 && pairsWith(below)) {
                return TipPair{position, below};
            }
            if (position == firstLive && lastLive != next && lastLive != below &&
                pairsWith(lastLive)) {
                return TipPair{position, lastLive};
            }
        }
        position = next;
    }
    return std::nullopt;
}

}  // namespace numbers
