#pragma once

#include <optional>

#include "game/model/GridModel.h"
#include "game/solver/Solver.h"

namespace numbers {

// Two board positions that clear together, the earlier one first.
struct TipPair {
    int first = 0;
    int second = 0;

    bool operator==(const TipPair&) const = default;
};

// The pair the hint shows: the earliest live cell that clears with any later live cell, with the
// earliest such partner; none when nothing on the board clears. Reads the board only.
//
// It is the pair that trying every live cell against every later one would give, found in one
// pass: a live cell can only pair with the next cell in reading order that is not cleared, the
// next one down its column that is not cleared, and, for the first live cell, the last live
// cell. Anything else fails every rule, so only those few are put to the board's own test.
// Positions are places in Grid, which the board keeps equal to each cell's index.
std::optional<TipPair> FindTipPair(const GridModel& grid);

// The hint that looks ahead: a pair after which the board still clears by pairs alone, or, on
// a board that no line of pairs clears (every dealt board: it has an odd number of cells), the
// first pair of a line that makes the most pairs before numbers must be added.
struct ClearingPair {
    enum class Verdict {
        Clears,          // pair is the first of a winning line
        Longest,         // nothing clears the board; pair starts the longest line there is
        NoClearingPair,  // no pair is left at all: numbers must be added, or the level restarted
        Unknown,         // the search ran out of its limits, or the board is not one it reads
    };
    Verdict verdict = Verdict::Unknown;
    std::optional<TipPair> pair;
};

// Small enough that a hint never holds up a frame; boards the search cannot decide within it
// get the plain hint.
inline constexpr solver::Limits kHintSearchLimits{std::chrono::milliseconds(30), 50000};

ClearingPair FindClearingPair(const GridModel& grid,
                              const solver::Limits& limits = kHintSearchLimits);

}  // namespace numbers
