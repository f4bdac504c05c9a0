#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/level/LevelWeights.h"

namespace numbers::daily_puzzle {

// The generator's weights for the day's board: one fixed difficulty for every date.
struct DailyDifficulty {
    std::vector<DataWeightOrientation> orientations;
    DataWeightPair pair;
    DataWeightOffset offset;
    float noise = 0.0F;
};

// Whether a board of digits (reading order, nine columns) can be emptied by pairs alone.
using Clearable = std::function<bool(const std::vector<int>& digits)>;

struct DailyDeal {
    std::vector<int> digits;
    int tries = 0;          // boards dealt, the kept one included
    bool fallback = false;  // no dealt board was found clearable within kMaxTries
};

// The day's board, the same for every player: dealt by the level generator from a seed made of
// the date, dealt again from the next seed until the board clears without adding numbers.
//
// A level's board has 27 cells and pairs clear two at a time, so it never empties by pairs
// alone: the one cell the generator left without a partner is taken out.
//
// After kMaxTries boards that do not clear, the first one's pairs are laid side by side, each
// pair's cells next to each other in reading order. Such a board clears pair by pair from the
// top whatever the digits, so the day always has a puzzle that can be won.
class DailyDealer {
  public:
    static constexpr int kMaxTries = 256;

    DailyDealer(DailyDifficulty difficulty, Clearable clearable);

    DailyDeal Deal(int yyyymmdd) const;

    // The generator's board for one seed, the lone cell taken out; `pairs` gets the cells of
    // each pair that clears with itself, in the order they were placed.
    std::vector<int> DealOne(std::uint64_t seed,
                             std::vector<std::pair<int, int>>* pairs = nullptr) const;
    static std::uint64_t Seed(int yyyymmdd, int attempt);

  private:
    DailyDifficulty difficulty_;
    Clearable clearable_;
};

}  // namespace numbers::daily_puzzle
