#pragma once

#include <utility>

namespace numbers {

// The win of the level on the board. An emptied board is seen by the move that empties it, by
// every row removal that ends on it and by a pause or a quit: it is still one won level, paid once
// and greeted by one dialog, until the next board is dealt.
class LevelWin {
  public:
    // A new board is dealt: its win is still to come.
    void Rearm() {
        won_ = false;
        dialogShown_ = false;
    }
    // True for the first call after a deal only: the one that counts and pays the level.
    bool Settle() { return !std::exchange(won_, true); }
    // True for the first call after a deal only: the one that shows the won-level dialog.
    bool ClaimDialog() { return !std::exchange(dialogShown_, true); }

  private:
    bool won_ = false;
    bool dialogShown_ = false;
};

}  // namespace numbers
