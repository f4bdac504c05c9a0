#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app::bot {

// One board position as the game holds it: the cell, and the tile bound to it while in view.
struct CellFacts {
    int currentIndex = 0;
    int value = 0;
    int weight = 0;
    std::optional<int> tileIndex;  // none when no tile is bound to the position
    int tileId = 0;                // which tile it is (its instance id)
    std::optional<int> tileDigit;  // the digit the tile prints
    bool inView = true;            // within the rows the board binds tiles for
};

// What the checks read, copied out of the running game so they can also run on a board made by
// hand.
struct Observation {
    std::vector<CellFacts> cells;
    std::size_t recordCount = 0;     // the cells' records beside the board
    std::size_t tileCount = 0;       // the tiles bound to cells
    std::size_t tilesInWorld = 0;    // every tile object alive, pooled and fading ones included
    std::size_t fadingTiles = 0;     // tiles showing a removed row's fade
    std::size_t tileBudget = 0;      // the most tile objects the view may ever need
    std::size_t snapshotCount = 0;   // the undo history's length
    std::string newestSnapshot;      // its newest entry ("" with none)
    std::size_t emptySnapshots = 0;  // entries that hold an emptied board (a won level)
    int score = 0;
    std::vector<int> boosterCounts;   // as the badges count them
    std::vector<int> storedBoosters;  // as the store holds them
    std::string storedBoard;          // "LastGrid"
};

// The rules that hold whatever the player does. Some hold only once the board has come to rest
// (no removal fading, no slide running): the caller says which moment it checks.
class InvariantChecker {
  public:
    static constexpr std::size_t kMaxSnapshots = 21;

    // The first broken rule, in words; none when all hold. Remembers the score, which must not
    // fall between two checks, a relaunch of the game included.
    std::optional<std::string> Check(const Observation& seen, bool settled);

  private:
    std::optional<int> lastScore_;
};

// Reads the live game of the current world; an empty observation while there is no board.
Observation ObserveGame();

}  // namespace app::bot
