// The stored board and every undo snapshot come back through this reader; a damaged store hands
// it anything.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Log.h"
#include "game/data/BoardText.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    engine::Log::Global().SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    const auto board = numbers::BoardText::Read(fuzzing::AsText(data, size), &why);
    if (!board) {
        if (why.empty()) {
            fuzzing::Fail("a refused board gives no reason");
        }
        return 0;
    }
    if (board->Grid.size() > numbers::BoardText::kMaxCells) {
        fuzzing::Fail("more cells than a board may hold");
    }
    // A board that was accepted is saved again at the next flush: it must read back the same.
    const std::string again = numbers::BoardText::Write(*board);
    const auto reread = numbers::BoardText::Read(again, &why);
    if (!reread) {
        fuzzing::Fail("a board written from an accepted one is refused: " + why);
    }
    if (reread->Grid.size() != board->Grid.size()) {
        fuzzing::Fail("the board changed size on the way back");
    }
    for (std::size_t i = 0; i < board->Grid.size(); ++i) {
        const auto& a = board->Grid[i];
        const auto& b = reread->Grid[i];
        if (a.Value() != b.Value() || a.Weight() != b.Weight() ||
            b.CurrentIndex() != static_cast<int>(i)) {
            fuzzing::Fail("cell " + std::to_string(i) + " changed on the way back");
        }
    }
    return 0;
}
