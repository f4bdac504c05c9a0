#include "game/data/BoardText.h"

#include "engine/io/Json.h"
#include "engine/io/JsonCursor.h"

namespace numbers {

std::string BoardText::Write(const GridModel& grid) {
    std::string out;
    WriteInto(out, grid);
    return out;
}

void BoardText::WriteInto(std::string& out, const GridModel& grid) {
    // About 75 bytes a cell: one allocation for the whole text, none when `out` has the room.
    out.clear();
    out.reserve(16 + grid.Grid.size() * 80);
    engine::JsonUtility::AppendJson(out, grid);
}

namespace {

void Explain(std::string* why, std::string reason) {
    if (why != nullptr) {
        *why = std::move(reason);
    }
}

// One cell object; false with the reason when it is not a cell of a board.
bool ReadCell(engine::JsonCursor& cursor, std::size_t position, CellModel& cell, std::string* why) {
    const std::string at = "cell " + std::to_string(position);
    if (!cursor.BeginObject()) {
        Explain(why, at + ": not an object");
        return false;
    }
    std::int64_t weight = 0;
    std::int64_t value = 0;
    bool hasWeight = false;
    bool hasValue = false;
    std::string_view key;
    while (cursor.NextMember(key)) {
        if (key == "_weight") {
            hasWeight = cursor.ReadInt(weight);
        } else if (key == "_value") {
            hasValue = cursor.ReadInt(value);
        } else {
            cursor.SkipValue();  // the index and the tile reference carry nothing we need
        }
        if (cursor.failed()) {
            Explain(why, at + ": \"" + std::string(key) + "\" is not what a cell holds");
            return false;
        }
    }
    if (cursor.failed()) {
        Explain(why, at + ": malformed");
        return false;
    }
    if (!hasWeight || !hasValue) {
        Explain(why, at + ": no digit or no value");
        return false;
    }
    if (weight < 1 || weight > 9) {
        Explain(why, at + ": digit " + std::to_string(weight) + " outside 1..9");
        return false;
    }
    if (value != CellModel::kCleared && (value < 1 || value > 9)) {
        Explain(why, at + ": value " + std::to_string(value) + " is neither -1 nor 1..9");
        return false;
    }
    // A live cell shows its own digit; a board where they differ would clear digits that do not
    // match on screen.
    if (value != CellModel::kCleared && value != weight) {
        Explain(why, at + ": value " + std::to_string(value) + " differs from its digit " +
                         std::to_string(weight));
        return false;
    }
    cell = CellModel(static_cast<int>(value), static_cast<int>(position));
    cell.SetWeight(static_cast<int>(weight));
    return true;
}

}  // namespace

// A streaming read: the saved board can hold thousands of cells, and a document tree of them
// costs more than ten times as much.
std::optional<GridModel> BoardText::Read(std::string_view text, std::string* why) {
    engine::JsonCursor cursor(text);
    if (!cursor.BeginObject()) {
        Explain(why, "not a JSON object");
        return std::nullopt;
    }
    GridModel board;
    bool sawGrid = false;
    std::string_view key;
    while (cursor.NextMember(key)) {
        if (key != "Grid") {
            if (!cursor.SkipValue()) {
                break;
            }
            continue;
        }
        if (!cursor.PeekArray()) {
            Explain(why, "Grid is not an array");
            return std::nullopt;
        }
        sawGrid = true;
        board.Grid.clear();  // a repeated member: the last one counts
        cursor.BeginArray();
        while (cursor.NextElement()) {
            if (board.Grid.size() >= kMaxCells) {
                Explain(why, "more than " + std::to_string(kMaxCells) + " cells");
                return std::nullopt;
            }
            CellModel cell;
            if (!ReadCell(cursor, board.Grid.size(), cell, why)) {
                return std::nullopt;
            }
            board.Grid.push_back(cell);
        }
        if (cursor.failed()) {
            break;
        }
    }
    if (cursor.failed() || !cursor.AtEnd()) {
        Explain(why, "not JSON");
        return std::nullopt;
    }
    if (!sawGrid) {
        Explain(why, "no Grid array");
        return std::nullopt;
    }
    return board;
}

}  // namespace numbers
