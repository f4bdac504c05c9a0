#include "app/SolveCommand.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <istream>
#include <ostream>

#include "game/data/BoardText.h"
#include "game/solver/Solver.h"

namespace app {

namespace {

namespace solver = numbers::solver;

// At most kMaxBytes + 1 bytes, so that an endless stream (or a huge file) is refused without
// being read to its end.
std::string ReadCapped(std::istream& in) {
    std::string text(SolveRequest::kMaxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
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
        digits.push_back(cell.Value());
    }
    const solver::Board board(std::move(digits));
    const double seconds =
        request.timeLimitSeconds.value_or(SolveRequest::kDefaultTimeLimitSeconds);
    solver::Limits limits;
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
            break;
        case solver::Outcome::Unknown:
            out << "result: unknown (the time limit of " << seconds << " s ran out)\n";
            break;
    }
    out << "states searched: " << result.statesSearched << '\n';
    out << "time: " << std::fixed << std::setprecision(3)
        << std::chrono::duration<double, std::milli>(result.duration).count() << " ms\n";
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
