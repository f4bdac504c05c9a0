/*
 * Runs the solver on a board given as text and prints the verdict. RunSolve reads the source under
 * a size cap, parses it into a grid, copies the cell values into a solver board and searches
 * within a time limit. Input problems go to err and return kSolveBadInput before anything is
 * written to out; after a search, the return code follows the outcome.
 */
#include "app/SolveCommand.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "game/data/BoardText.h"
#include "game/solver/Solver.h"

namespace app {

namespace {

namespace solver = numbers::solver;

// The first pair class (1 for 1 and 9, ... 5 for 5 alone) with an odd count of live digits:
// such a board can never be cleared by pairs.
std::optional<int> OddClass(const solver::Board& board) {
    // Six slots let classes 1 to 5 serve as indexes; slot 0 is not checked. Live digits 1, 9 and 9
    // make a count of 3 in class 1, so 1 is returned.
    std::array<int, 6> counts{};
    for (int cell = 0; cell < board.CellCount(); ++cell) {
        if (board.IsLive(cell)) {
            counts[static_cast<std::size_t>(solver::PairClass(board.Digit(cell)))] += 1;
        }
    }
    for (int pairClass = 1; pairClass <= 5; ++pairClass) {
        if (counts[static_cast<std::size_t>(pairClass)] % 2 != 0) {
            return pairClass;
        }
    }
    return std::nullopt;
}

// At most kMaxBytes + 1 bytes, so that an endless stream (or a huge file) is refused without
// being read to its end.
std::string ReadCapped(std::istream& in) {
    // The one byte beyond the cap is how RunSolve tells a full-size input from a longer one:
    // exactly kMaxBytes passes, one more is refused.
    std::string text(SolveRequest::kMaxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A short input sets the stream's fail state, which is expected here; gcount still tells how
    // many bytes arrived, and the padding is cut off.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

std::optional<std::string> ReadSource(const SolveRequest& request, std::istream& in,
                                      std::string& why) {
    if (request.source == "-") {
        return ReadCapped(in);
    }
    std::error_code error;
    // Only a regular file: a FIFO or a device would block or never end.
    if (!std::filesystem::is_regular_file(request.source, error)) {
        // A missing file ends here too, because the overload with an error code returns false
        // instead of throwing.
        why = "not a regular file";
        return std::nullopt;
    }
    std::ifstream file(request.source, std::ios::binary);
    if (!file) {
        why = "cannot be read";
        return std::nullopt;
    }
    return ReadCapped(file);
}

}  // namespace

int RunSolve(const SolveRequest& request, std::istream& in, std::ostream& out, std::ostream& err) {
    const std::string name = request.source == "-" ? "standard input" : request.source;
    std::string why;
    const std::optional<std::string> text = ReadSource(request, in, why);
    if (!text) {
        err << "numbers: " << name << ": " << why << '\n';
        return kSolveBadInput;
    }
    // Tested before parsing, since ReadCapped has cut the text and a shortened board could
    // otherwise be read as a different one.
    if (text->size() > SolveRequest::kMaxBytes) {
        err << "numbers: " << name << ": longer than " << SolveRequest::kMaxBytes
            << " bytes: not a board\n";
        return kSolveBadInput;
    }
    const std::optional<numbers::GridModel> grid = numbers::BoardText::Read(*text, &why);
    if (!grid) {
        err << "numbers: " << name << ": not a board: " << why << '\n';
        return kSolveBadInput;
    }
    std::vector<int> digits;
    digits.reserve(grid->Grid.size());
    for (const numbers::CellModel& cell : grid->Grid) {
        // Cells are copied in grid order, so a cell's index in the solver board is its index in
        // the grid.
        digits.push_back(cell.Value());
    }
    const solver::Board board(std::move(digits));
    const double seconds =
        request.timeLimitSeconds.value_or(SolveRequest::kDefaultTimeLimitSeconds);
    solver::Limits limits;
    // The limit may be a fraction of a second: 0.5 becomes 500,000,000 ns.
    limits.maxTime = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double>(seconds));
    const solver::Result result = solver::Solve(board, limits);

    out << "cells: " << board.CellCount() << " (" << board.LiveCount() << " live)\n";
    switch (result.outcome) {
        case solver::Outcome::Clears:
            out << "result: clears without adding numbers\n";
            out << "pairs, as board positions when each is played (row-major, 9 columns):\n";
            for (const auto& [a, b] : solver::PositionsInPlay(board, result.line)) {
                out << "  " << a << ' ' << b << '\n';
            }
            break;
        case solver::Outcome::Stuck:
            out << "result: does not clear without adding numbers\n";
            // Five counts that add up to an odd total, such as 27, cannot all be even, so such a
            // board always gets a reason. A stuck board with even counts gets no "why" line. The
            // digit partner is 10 minus the class, so class 2 reads "2s and 8s together", while 5
            // pairs only with itself.
            if (const std::optional<int> odd = OddClass(board)) {
                // The usual answer for a dealt board (27 digits): worth saying, or it looks
                // like a search that gave up.
                const std::string oddDigits = *odd == 5
                                                  ? std::string("5s")
                                                  : std::to_string(*odd) + "s and " +
                                                        std::to_string(10 - *odd) + "s together";
                out << "why: an odd number of live " << oddDigits
                    << ", and every pair takes two of them\n";
            }
            break;
        case solver::Outcome::Unknown:
            out << "result: unknown (the time limit of " << seconds << " s ran out)\n";
            break;
    }
    out << "states searched: " << result.statesSearched << '\n';
    // fixed and setprecision stay set on the stream, so they come after the time limit above,
    // which prints in the stream's own format.
    out << "time: " << std::fixed << std::setprecision(3)
        << std::chrono::duration<double, std::milli>(result.duration).count() << " ms\n";
    // The outcome is turned into the return code only after the whole report is out. Unknown
    // leaves the switch and takes the final return.
    switch (result.outcome) {
        case solver::Outcome::Clears:
            return kSolveClears;
        case solver::Outcome::Stuck:
            return kSolveStuck;
        case solver::Outcome::Unknown:
            break;
    }
    return kSolveUnknown;
}

}  // namespace app
