/*
 * Turns a date into a board that can be cleared. Each attempt has its own seed, which drives a
 * fresh generator run, and the first board the supplied check accepts is kept. The first attempt's
 * pairs are remembered as the raw material for the fallback board.
 */
#include "game/daily_puzzle/DailyDealer.h"

#include <utility>

#include "game/daily_puzzle/DailyDraws.h"
#include "game/level/ModelSimpleLevel.h"

namespace numbers::daily_puzzle {

namespace {

bool PairClears(int a, int b) {
    return a == b || a + b == 10;
}

}  // namespace

DailyDealer::DailyDealer(DailyDifficulty difficulty, Clearable clearable)
    : difficulty_(std::move(difficulty)), clearable_(std::move(clearable)) {}

std::uint64_t DailyDealer::Seed(int yyyymmdd, int attempt) {
    // The date in the high bits and the attempt in the low ones: no two (date, attempt) pairs
    // share a seed, and the draws' mixing spreads neighbouring seeds apart.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(yyyymmdd)) << 32U) |
           static_cast<std::uint32_t>(attempt);
}

// The same seed and weights give the same digits, since the draws come from the seed alone.
std::vector<int> DailyDealer::DealOne(std::uint64_t seed,
                                      std::vector<std::pair<int, int>>* pairs) const {
    DailyDraws draws(seed);
    ModelSimpleLevel level(draws);
    level.SetWeights(difficulty_.orientations, difficulty_.pair, difficulty_.offset,
                     difficulty_.noise);
    level.Init();
    const auto grid = level.GridReadOnly();
    int lone = -1;
    for (const ModelSimpleLevel::Placement& placed : level.Placements()) {
        if (placed.partner < 0) {
            lone = placed.first;
        } else if (pairs != nullptr) {
            // Pairs are collected whether or not their digits match; Deal mends the ones that do
            // not.
            pairs->emplace_back(grid[static_cast<std::size_t>(placed.first)],
                                grid[static_cast<std::size_t>(placed.partner)]);
        }
    }
    std::vector<int> digits;
    digits.reserve(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i) {
        // Taking out the partnerless cell leaves an even count, 26 of 27.
        if (static_cast<int>(i) != lone) {
            digits.push_back(grid[i]);
        }
    }
    return digits;
}

DailyDeal DailyDealer::Deal(int yyyymmdd) const {
    DailyDeal deal;
    std::vector<std::pair<int, int>> firstPairs;
    for (int attempt = 0; attempt < kMaxTries; ++attempt) {
        std::vector<int> digits =
            DealOne(Seed(yyyymmdd, attempt), attempt == 0 ? &firstPairs : nullptr);
        deal.tries = attempt + 1;
        // With no check supplied no board is ever accepted, so all 256 tries run and the fallback
        // is used.
        if (clearable_ && clearable_(digits)) {
            deal.digits = std::move(digits);
            return deal;
        }
    }
    deal.fallback = true;
    for (const auto& [a, b] : firstPairs) {
        // A noisy partner that does not match gets its first cell's digit.
        deal.digits.push_back(a);
        // A pair 3 and 7 stays as it is, because it sums to 10; a pair 3 and 5 becomes 3 and 3.
        deal.digits.push_back(PairClears(a, b) ? b : a);
    }
    return deal;
}

}  // namespace numbers::daily_puzzle
