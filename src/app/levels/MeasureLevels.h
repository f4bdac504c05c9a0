#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// How the dealt boards of one level fare with a perfect player.
struct LevelFigures {
    int level = 0;
    int boards = 0;
    int clearsWithoutAdding = 0;
    int unknownWithoutAdding = 0;
    // The same board after one add straight away: every digit twice, 54 cells.
    int clearsAfterOneAdd = 0;
    int unknownAfterOneAdd = 0;
    // The most pairs a line reaches before numbers must be added, over the boards whose search
    // finished (the median of those), and how many did not finish.
    double medianMostPairs = 0.0;
    double meanMostPairs = 0.0;
    int unknownMostPairs = 0;
};

struct MeasureRequest {
    int fromLevel = 0;
    int toLevel = 100;
    int seeds = 1000;  // seeds 1 to this, the same for every level
    // Sets searched a board and a question before it counts as unknown: a count, not a time,
    // so that the same build writes the same figures on any machine.
    std::uint64_t perBoardStates = 3000000;
    unsigned threads = 0;  // 0: as many as the process may run on
};

std::vector<LevelFigures> MeasureLevels(const MeasureRequest& request);

std::string LevelsMarkdown(const MeasureRequest& request, const std::vector<LevelFigures>& figures,
                           double seconds);
// A plot of the shares (left axis) and the median pairs (right axis) over the levels.
std::string LevelsSvg(const std::vector<LevelFigures>& figures);

// numbers --measure-levels DIR: writes DIR/levels.md and DIR/levels.svg; 0 on success, 2 when
// they cannot be written.
int RunMeasureLevels(const std::string& dir, std::ostream& out, std::ostream& err);

}  // namespace app
