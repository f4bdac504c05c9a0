#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/model/GridModel.h"

namespace numbers {

// The text form of a board: undo snapshots and the stored "LastGrid".
//   {"Grid":[{"_weight":7,"_value":-1,"_currentIndex":0,"_cellView":{"instanceID":0}},...]}
class BoardText {
  public:
    // Boards beyond this are not boards this game makes (the add button stops near 3,500 cells,
    // and one add can at most double that).
    static constexpr std::size_t kMaxCells = 20000;

    static std::string Write(const GridModel& grid);
    // The same text in place of what `out` held, in its storage when that is large enough.
    static void WriteInto(std::string& out, const GridModel& grid);

    // A board read back, or none (with the reason) for anything that is not a board text: not
    // JSON, the wrong shape or types, a digit outside 1..9, a value other than −1 or 1..9, or
    // too many cells. A cell's place in the array is its position, whatever index it names.
    // Rows and Cols stay 0 until a recount.
    static std::optional<GridModel> Read(std::string_view text, std::string* why = nullptr);
};

}  // namespace numbers
