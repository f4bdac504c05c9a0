#pragma once

#include <optional>
#include <vector>

#include "game/model/GridModel.h"

namespace numbers::daily_puzzle {

// One day's puzzle being played: the board's own pair rules, a selection of one cell, rows that
// vanish once emptied, and the pairs cleared so far. Numbers are never added: the board was dealt
// to clear without them.
class DailyPuzzlePlay {
  public:
    // The board in reading order: a live cell's digit, or minus the digit a cleared cell
    // still shows.
    explicit DailyPuzzlePlay(const std::vector<int>& board, int moves = 0);

    enum class TapResult { Ignored, Selected, Deselected, Cleared, Mismatch };
    struct RemovedRow {
        int first = 0;            // the row's first position before it went
        std::vector<int> digits;  // the printed digits of its cells
    };
    struct Outcome {
        TapResult result = TapResult::Ignored;
        int first = -1;  // the pair tapped, for Cleared and Mismatch
        int second = -1;
        std::vector<RemovedRow> rows;  // top row last, as they went
    };

    // A tap on a position: the first selects it, the same again lets it go, another one either
    // clears the pair or (when it does not pair) becomes the selection instead.
    Outcome Tap(int position);

    const GridModel& Model() const { return model_; }
    int Moves() const { return moves_; }
    bool Cleared() const { return model_.Grid.empty(); }
    std::optional<int> Selected() const { return selected_; }
    // What the store keeps, in the constructor's form.
    std::vector<int> Board() const;

  private:
    std::vector<RemovedRow> RemoveEmptyRows();

    GridModel model_;
    int moves_ = 0;
    std::optional<int> selected_;
};

}  // namespace numbers::daily_puzzle
