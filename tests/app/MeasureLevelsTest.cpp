/*
 * Compares the level figures with a recount made here: boards for seeds 1 to 20 are dealt again,
 * put to the solver one at a time and tallied beside what MeasureLevels returned. The same figures
 * then go through the Markdown and SVG writers, whose text is checked for a table row and the
 * shape of the chart's lines. A missing output folder is tried last.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "app/levels/LevelDealer.h"
#include "app/levels/MeasureLevels.h"
#include "game/solver/Solver.h"
#include "support/TempDir.h"

namespace {

TEST(MeasureLevels, FiguresComeFromTheDealtBoardsAndTheSolver) {
    app::MeasureRequest request;
    request.fromLevel = 0;
    request.toLevel = 2;
    request.seeds = 20;
    request.threads = 2;
    const std::vector<app::LevelFigures> figures = app::MeasureLevels(request);
    ASSERT_EQ(figures.size(), 3U);

    // The same boards, decided here one by one.
    app::LevelDealer dealer;
    for (const app::LevelFigures& f : figures) {
        EXPECT_EQ(f.boards, 20);
        int clears = 0;
        std::vector<int> most;
        for (int seed = 1; seed <= 20; ++seed) {
            const std::vector<int> digits = dealer.Deal(f.level, static_cast<std::uint64_t>(seed));
            ASSERT_EQ(digits.size(), 27U);
            // One add on an untouched board repeats all its digits after the last one, so 27
            // become 54.
            std::vector<int> added = digits;
            added.insert(added.end(), digits.begin(), digits.end());
            clears += numbers::solver::ClearsWithoutAdding(added) ? 1 : 0;
            most.push_back(numbers::solver::LongestLine(numbers::solver::Board(digits)).mostPairs);
        }
        // The median needs sorted values: with 20 boards it is the mean of the 10th and 11th, at
        // indexes 9 and 10.
        std::sort(most.begin(), most.end());
        EXPECT_EQ(f.clearsAfterOneAdd, clears) << f.level;
        EXPECT_EQ(f.clearsWithoutAdding, 0) << "27 digits always leave one";
        EXPECT_DOUBLE_EQ(f.medianMostPairs, (most[9] + most[10]) / 2.0) << f.level;
        EXPECT_EQ(f.unknownAfterOneAdd + f.unknownMostPairs, 0);
    }

    const std::string md = app::LevelsMarkdown(request, figures, 1.0);
    EXPECT_NE(md.find("| 2 | 0.0 % |"), std::string::npos) << md;
    const std::string svg = app::LevelsSvg(figures);
    // Three points match the three levels, 0 to 2.
    const std::regex polyline("<polyline[^>]*points=\"([0-9.]+,[0-9.]+ ){3}\"/>");
    const auto lines = std::distance(std::sregex_iterator(svg.begin(), svg.end(), polyline),
                                     std::sregex_iterator());
    EXPECT_EQ(lines, 4) << "four lines of three points each\n" << svg;
    // The closing tag and its line break are 7 characters, so this also proves nothing follows
    // them.
    EXPECT_EQ(svg.rfind("</svg>\n"), svg.size() - 7);
}

TEST(MeasureLevels, TheCommandNeedsAFolder) {
    testing_support::TempDir dir;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(app::RunMeasureLevels((dir.path() / "missing").string(), out, err), 2);
    EXPECT_NE(err.str().find("not a folder"), std::string::npos);
}

}  // namespace
