#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace app {

// numbers --solve FILE|-: whether a stored board text clears by pairs alone, one winning line
// when it does, the sets searched and the time taken.
struct SolveRequest {
    std::string source;                      // a regular file, or "-" for standard input
    std::optional<double> timeLimitSeconds;  // none: kDefaultTimeLimitSeconds; 0: no limit
    static constexpr double kDefaultTimeLimitSeconds = 60.0;
    // A board text of the largest board the game reads is about 1.6 MB.
    static constexpr std::size_t kMaxBytes = 4U << 20U;
};

// Exit statuses: the board clears, it cannot, the limit ran out, the input is not a board.
inline constexpr int kSolveClears = 0;
inline constexpr int kSolveStuck = 1;
inline constexpr int kSolveBadInput = 2;
inline constexpr int kSolveUnknown = 3;

int RunSolve(const SolveRequest& request, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace app
