/*
 * Checks that a running game keeps its own rules. ObserveGame copies facts from the live
 * controller, tiles, score, boosters and store into an Observation, and InvariantChecker::Check
 * judges only that copy. The result is a text for the first broken rule, or nullopt when all hold.
 * Some checks run on each call, others only when the caller says the board has settled. The
 * checker remembers the last score between calls, so one checker should follow one game in order.
 */
#include "app/bot/Invariants.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>
#include <unordered_set>

#include "engine/io/KeyValueStore.h"
#include "game/bonus/BonusController.h"
#include "game/controllers/GridController.h"
#include "game/data/BoardText.h"
#include "game/model/GridModel.h"
#include "game/score/Score.h"
#include "game/views/BoardTiles.h"
#include "game/views/CellView.h"

namespace app::bot {

namespace {

std::string At(std::size_t position) {
    return "position " + std::to_string(position);
}

// Compares the model with the tiles that show it, totals first and then cell by cell. The order
// matters for the messages: a wrong total is reported before the positions are looked at.
std::optional<std::string> CheckPositions(const Observation& seen) {
    if (seen.recordCount != seen.cells.size()) {
        return std::to_string(seen.recordCount) + " records for " +
               std::to_string(seen.cells.size()) + " cells";
    }
    const auto inView = static_cast<std::size_t>(std::count_if(
        seen.cells.begin(), seen.cells.end(), [](const CellFacts& cell) { return cell.inView; }));
    if (seen.tileCount != inView) {
        return std::to_string(seen.tileCount) + " tiles for " + std::to_string(inView) +
               " cells in view";
    }
    // Counts all tile objects in the world, not just the bound ones, so tiles that pile up unused
    // are noticed too.
    if (seen.tilesInWorld > seen.tileBudget) {
        return std::to_string(seen.tilesInWorld) + " tiles alive, more than the view's " +
               std::to_string(seen.tileBudget);
    }
    std::unordered_set<int> tiles;
    for (std::size_t p = 0; p < seen.cells.size(); ++p) {
        const CellFacts& cell = seen.cells[p];
        // insert() reports false in second when the id is already in the set. This runs before the
        // skip for cells out of view, so a tile shared with such a cell is caught as well.
        if (cell.tileIndex && !tiles.insert(cell.tileId).second) {
            return At(p) + " shares its tile with another position";
        }
        if (cell.currentIndex != static_cast<int>(p)) {
            return At(p) + ": the cell's _currentIndex is " + std::to_string(cell.currentIndex);
        }
        if (!cell.inView) {
            continue;
        }
        if (!cell.tileIndex) {
            return At(p) + " has no tile";
        }
        // currentIndex has just been shown to equal p, so this also ties the tile to its position.
        if (*cell.tileIndex != cell.currentIndex) {
            return At(p) + ": the tile's Index is " + std::to_string(*cell.tileIndex);
        }
        // An empty optional is unequal to every number, so a tile that shows no digit fails here
        // and is reported as "nothing".
        if (cell.tileDigit != cell.weight) {
            return At(p) + " shows " +
                   (cell.tileDigit ? std::to_string(*cell.tileDigit) : std::string("nothing")) +
                   " for the digit " + std::to_string(cell.weight);
        }
    }
    return std::nullopt;
}

// An empty text passes, since a game need not have stored a board yet. Read puts its reason into
// why when it fails.
std::optional<std::string> CheckStoredBoard(const Observation& seen) {
    std::string why;
    if (!seen.storedBoard.empty() && !numbers::BoardText::Read(seen.storedBoard, &why)) {
        return "the stored board does not parse: " + why;
    }
    return std::nullopt;
}

// One loop covers the live and the stored counts. The number in the message is the place in its
// list; for the stored ones 0 is Tip, 1 Bomb, 2 Clear and 3 Undo.
std::optional<std::string> CheckBoosters(const Observation& seen) {
    for (const std::vector<int>* counts : {&seen.boosterCounts, &seen.storedBoosters}) {
        for (std::size_t k = 0; k < counts->size(); ++k) {
            if ((*counts)[k] < 0) {
                return "booster " + std::to_string(k) + " counts " + std::to_string((*counts)[k]);
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckNoEmptyRow(const Observation& seen) {
    const std::size_t columns = numbers::GridModel::kColumns;
    for (std::size_t first = 0; first < seen.cells.size(); first += columns) {
        bool allCleared = true;
        // The last row may be shorter than the others, so the end is capped at the number of
        // cells. A short row of nothing but -1 still counts as cleared, while a board with no
        // cells passes.
        for (std::size_t p = first; p < std::min(first + columns, seen.cells.size()); ++p) {
            allCleared = allCleared && seen.cells[p].value == -1;
        }
        if (allCleared) {
            return "row " + std::to_string(first / columns) + " is all cleared";
        }
    }
    return std::nullopt;
}

// A removed row fades on tiles of its own; once it has, every tile is a cell's or pooled.
std::optional<std::string> CheckNoStrayTiles(const Observation& seen) {
    if (seen.fadingTiles != 0) {
        return std::to_string(seen.fadingTiles) + " tiles still fading";
    }
    return std::nullopt;
}

// The history may be empty (a restart clears it); when it is not, its newest entry is the board.
std::optional<std::string> CheckNewestSnapshot(const Observation& seen) {
    if (seen.snapshotCount == 0) {
        return std::nullopt;
    }
    std::string why;
    const auto newest = numbers::BoardText::Read(seen.newestSnapshot, &why);
    if (!newest) {
        return "the newest snapshot does not parse: " + why;
    }
    // The sizes must match before the loop below, which uses one index for both lists.
    if (newest->Grid.size() != seen.cells.size()) {
        return "the newest snapshot has " + std::to_string(newest->Grid.size()) +
               " cells, the board " + std::to_string(seen.cells.size());
    }
    for (std::size_t p = 0; p < seen.cells.size(); ++p) {
        const numbers::CellModel& saved = newest->Grid[p];
        if (saved.Value() != seen.cells[p].value || saved.Weight() != seen.cells[p].weight) {
            return "the newest snapshot differs from the board at " + At(p);
        }
    }
    return std::nullopt;
}

}  // namespace

// Returns at the first broken rule, so later ones are not examined in that call. Pass settled only
// when moves and fades are over, because a row on its way out may break the last three checks.
std::optional<std::string> InvariantChecker::Check(const Observation& seen, bool settled) {
    if (seen.snapshotCount > kMaxSnapshots) {
        return std::to_string(seen.snapshotCount) + " snapshots";
    }
    // An undo back to an emptied board would win its level a second time.
    if (seen.emptySnapshots > 0) {
        return std::to_string(seen.emptySnapshots) + " snapshots of an emptied board";
    }
    // An equal score passes. After a fall the old value is kept, because the return comes before
    // the update: 100 then 80 is reported, and a second 80 is reported again.
    if (lastScore_ && seen.score < *lastScore_) {
        return "the score fell from " + std::to_string(*lastScore_) + " to " +
               std::to_string(seen.score);
    }
    lastScore_ = seen.score;
    for (const auto check : {CheckPositions, CheckStoredBoard, CheckBoosters}) {
        if (auto broken = check(seen)) {
            return broken;
        }
    }
    if (settled) {
        for (const auto check : {CheckNoEmptyRow, CheckNoStrayTiles, CheckNewestSnapshot}) {
            if (auto broken = check(seen)) {
                return broken;
            }
        }
    }
    return std::nullopt;
}

Observation ObserveGame() {
    Observation seen;
    const numbers::GridController* controller = numbers::GridController::Instance();
    // Without a controller the defaults are returned at once, and the score, boosters and store
    // are not read either.
    if (controller == nullptr) {
        return seen;
    }
    const numbers::GridModel& grid = controller->gridModel;
    seen.cells.reserve(grid.Grid.size());
    const numbers::BoardTiles* tiles = controller->Tiles();
    // The row range is half-open: 2 and 5 mean rows 2, 3 and 4 are in view. The fallback of 0 and
    // 0 puts no row in view.
    const auto [firstRow, lastRow] =
        tiles != nullptr ? tiles->BoundRows() : std::pair<int, int>{0, 0};
    for (int p = 0; p < grid.CellCount(); ++p) {
        const numbers::CellModel& cell = grid.GetCellByIndex(p);
        const numbers::CellView* tile = controller->TileAt(p);
        CellFacts facts;
        facts.currentIndex = cell.CurrentIndex();
        facts.value = cell.Value();
        facts.weight = cell.Weight();
        const int row = p / numbers::GridModel::kColumns;
        facts.inView = row >= firstRow && row < lastRow;
        // A cell without a tile leaves tileIndex empty, which is how the checker tells that there
        // is none.
        if (tile != nullptr) {
            facts.tileIndex = tile->Index();
            facts.tileId = tile->GetInstanceID();
            if (tile->weight != nullptr) {
                try {
                    // stoi throws on text that does not start with a number, and the digit is then
                    // left empty.
                    facts.tileDigit = std::stoi(tile->weight->text);
                } catch (const std::exception&) {
                    facts.tileDigit.reset();  // a tile printing no number shows nothing
                }
            }
        }
        seen.cells.push_back(facts);
    }
    if (tiles != nullptr) {
        // This count comes from the tiles and not from the model, which gives the checker two
        // separate figures to compare.
        seen.recordCount = static_cast<std::size_t>(tiles->CellCount());
        seen.tileCount = tiles->BoundTileCount();
        seen.fadingTiles = tiles->FadingTileCount();
        seen.tileBudget = tiles->TileBudget();
    }
    seen.tilesInWorld =
        controller->gameObject().world().FindObjectsOfType<numbers::CellView>(true).size();
    const std::vector<std::string>& history = controller->savedGrids.StringListGrid;
    seen.snapshotCount = history.size();
    if (!history.empty()) {
        seen.newestSnapshot = history.back();
    }
    seen.emptySnapshots = static_cast<std::size_t>(
        std::count_if(history.begin(), history.end(), [](const std::string& snapshot) {
            // A plain text search that avoids parsing the whole history. It relies on the saved
            // text having no space after the colon.
            return snapshot.find(R"("Grid":[])") != std::string::npos;
        }));
    if (const numbers::Score* score = numbers::Score::Instance()) {
        seen.score = score->ScoreInt();
    }
    const engine::KeyValueStore& store = engine::KeyValueStore::Get();
    if (const numbers::BonusController* bonuses = numbers::BonusController::Instance()) {
        for (const engine::Ref<numbers::Bonus>& bonus : bonuses->ListBonus) {
            seen.boosterCounts.push_back(bonus->Count());
        }
    }
    // Read by name, with 0 for a missing key, so this list has four entries even when no bonus
    // controller exists.
    for (const auto name : {numbers::BonusName::Tip, numbers::BonusName::Bomb,
                            numbers::BonusName::Clear, numbers::BonusName::Undo}) {
        seen.storedBoosters.push_back(store.GetInt(numbers::BonusController::StoreKey(name), 0));
    }
    seen.storedBoard = store.GetString("LastGrid", "");
    return seen;
}

}  // namespace app::bot
