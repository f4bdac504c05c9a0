#include "app/levels/MeasureLevels.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <thread>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sched.h>
#endif

#include "app/SafeOutputFile.h"
#include "app/levels/LevelDealer.h"
#include "game/solver/Solver.h"

namespace app {

namespace {

namespace solver = numbers::solver;

struct BoardFigures {
    solver::Outcome withoutAdding = solver::Outcome::Unknown;
    solver::Outcome afterOneAdd = solver::Outcome::Unknown;
    int mostPairs = 0;
    bool mostPairsKnown = false;
};

BoardFigures Measure(const std::vector<int>& digits, const solver::Limits& limits) {
    BoardFigures figures;
    const solver::Result longest = solver::LongestLine(solver::Board(digits), limits);
    figures.withoutAdding = longest.outcome;
    figures.mostPairs = longest.mostPairs;
    figures.mostPairsKnown = longest.outcome != solver::Outcome::Unknown;
    std::vector<int> added = digits;
    added.insert(added.end(), digits.begin(), digits.end());
    figures.afterOneAdd = solver::Solve(solver::Board(added), limits).outcome;
    return figures;
}

// As many as the cores the process may run on (taskset narrows them), not all the machine's.
unsigned Threads(unsigned asked) {
    if (asked > 0) {
        return asked;
    }
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) {
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&cores)));
    }
#endif
    return std::max(1U, std::thread::hardware_concurrency());
}

std::string Percent(int part, int whole) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << (whole > 0 ? 100.0 * part / whole : 0.0) << " %";
    return text.str();
}

}  // namespace

std::vector<LevelFigures> MeasureLevels(const MeasureRequest& request) {
    // The generator draws from the process's one random source, so the boards are dealt in
    // turn; the solving, which reads nothing shared, runs on every thread.
    std::vector<std::vector<int>> boards;
    {
        LevelDealer dealer;
        for (int level = request.fromLevel; level <= request.toLevel; ++level) {
            for (int seed = 1; seed <= request.seeds; ++seed) {
                boards.push_back(dealer.Deal(level, static_cast<std::uint64_t>(seed)));
            }
        }
    }
    std::vector<BoardFigures> measured(boards.size());
    const solver::Limits limits{{}, request.perBoardStates};
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < Threads(request.threads); ++t) {
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < boards.size(); i = next++) {
                measured[i] = Measure(boards[i], limits);
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }

    std::vector<LevelFigures> figures;
    std::size_t at = 0;
    for (int level = request.fromLevel; level <= request.toLevel; ++level) {
        LevelFigures f;
        f.level = level;
        std::vector<int> pairs;
        for (int seed = 1; seed <= request.seeds; ++seed, ++at) {
            const BoardFigures& b = measured[at];
            ++f.boards;
            f.clearsWithoutAdding += b.withoutAdding == solver::Outcome::Clears ? 1 : 0;
            f.unknownWithoutAdding += b.withoutAdding == solver::Outcome::Unknown ? 1 : 0;
            f.clearsAfterOneAdd += b.afterOneAdd == solver::Outcome::Clears ? 1 : 0;
            f.unknownAfterOneAdd += b.afterOneAdd == solver::Outcome::Unknown ? 1 : 0;
            if (b.mostPairsKnown) {
                pairs.push_back(b.mostPairs);
            } else {
                ++f.unknownMostPairs;
            }
        }
        if (!pairs.empty()) {
            std::sort(pairs.begin(), pairs.end());
            const std::size_t n = pairs.size();
            f.medianMostPairs = n % 2 == 1 ? pairs[n / 2] : (pairs[n / 2 - 1] + pairs[n / 2]) / 2.0;
            double sum = 0;
            for (const int p : pairs) {
                sum += p;
            }
            f.meanMostPairs = sum / static_cast<double>(n);
        }
        figures.push_back(f);
    }
    return figures;
}

std::string LevelsMarkdown(const MeasureRequest& request, const std::vector<LevelFigures>& figures,
                           double seconds) {
    int unknown = 0;
    int clearsWithout = 0;
    for (const LevelFigures& f : figures) {
        unknown += f.unknownWithoutAdding + f.unknownAfterOneAdd + f.unknownMostPairs;
        clearsWithout += f.clearsWithoutAdding;
    }
    std::ostringstream md;
    md << "# The levels measured\n\n"
       << "Written by `numbers --measure-levels docs` (do not edit by hand). For each complexity "
          "level from "
       << request.fromLevel << " to " << request.toLevel << ", " << request.seeds
       << " boards dealt by the game's level generator (seeds 1 to " << request.seeds
       << ") and decided by the exact solver, at most " << request.perBoardStates
       << " states searched a board and a question; " << unknown
       << " answers ran out of that limit and count "
       << "as unknown. The run took " << std::fixed << std::setprecision(0) << seconds << " s.\n\n"
       << "- **Clears without adding**: the share of dealt boards that a line of pairs clears with "
          "no numbers added. A dealt board has 27 digits and every pair takes two, so one is "
          "always left: "
       << clearsWithout << " boards in all clear this way.\n"
       << "- **Clears after one add**: the share that clears by pairs alone once the player adds "
          "numbers at once (54 digits, each twice).\n"
       << "- **Median pairs before adding**: the most pairs a perfect player makes on the dealt "
          "board before numbers must be added (at most 13), the median over the level's boards; "
          "the mean beside it shows the drift the median hides.\n\n"
       << "![The levels measured](levels.svg)\n\n"
       << "| Level | Clears without adding | Clears after one add | Unknown (one add) | "
          "Median pairs before adding | Mean pairs | Unknown (pairs) |\n"
       << "|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const LevelFigures& f : figures) {
        md << "| " << f.level << " | " << Percent(f.clearsWithoutAdding, f.boards) << " | "
           << Percent(f.clearsAfterOneAdd, f.boards) << " | " << f.unknownAfterOneAdd << " | "
           << std::setprecision(1) << f.medianMostPairs << " | " << std::setprecision(2)
           << f.meanMostPairs << " | " << f.unknownMostPairs << " |\n";
    }
    return md.str();
}

std::string LevelsSvg(const std::vector<LevelFigures>& figures) {
    constexpr double kWidth = 760;
    constexpr double kHeight = 460;
    constexpr double kLeft = 60;
    constexpr double kRight = 60;
    constexpr double kTop = 50;
    constexpr double kBottom = 100;
    constexpr double kMaxPairs = 13;
    const double plotW = kWidth - kLeft - kRight;
    const double plotH = kHeight - kTop - kBottom;
    const int first = figures.empty() ? 0 : figures.front().level;
    const int last = figures.empty() ? 1 : std::max(first + 1, figures.back().level);
    const auto x = [&](int level) {
        return kLeft + plotW * (level - first) / static_cast<double>(last - first);
    };
    const auto yShare = [&](double share) { return kTop + plotH * (1.0 - share); };
    // The pairs axis starts a little below the lowest figure: the drift is a pair or two.
    double fewest = kMaxPairs;
    for (const LevelFigures& f : figures) {
        fewest = std::min({fewest, f.medianMostPairs, f.meanMostPairs});
    }
    const double kMinPairs = std::clamp(std::floor(fewest) - 1.0, 0.0, kMaxPairs - 1.0);
    const auto yPairs = [&](double pairs) {
        return kTop + plotH * (1.0 - (pairs - kMinPairs) / (kMaxPairs - kMinPairs));
    };
    const auto polyline = [&](const char* colour, const char* dash, auto y) {
        std::ostringstream line;
        line << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"2\""
             << (dash[0] != '\0' ? std::string(" stroke-dasharray=\"") + dash + "\"" : "")
             << " points=\"";
        for (const LevelFigures& f : figures) {
            line << std::fixed << std::setprecision(1) << x(f.level) << ',' << y(f) << ' ';
        }
        line << "\"/>\n";
        return line.str();
    };
    std::ostringstream svg;
    svg << std::fixed << std::setprecision(1);
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\""
        << kHeight << "\" viewBox=\"0 0 " << kWidth << ' ' << kHeight
        << "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        << "<text x=\"" << kWidth / 2 << "\" y=\"24\" text-anchor=\"middle\" font-size=\"15\">"
        << "Dealt boards by level: what a perfect player can clear</text>\n";
    // Grid and axes: shares on the left, pairs on the right, levels below.
    for (int step = 0; step <= 4; ++step) {
        const double share = step / 4.0;
        const double y = yShare(share);
        svg << "<line x1=\"" << kLeft << "\" y1=\"" << y << "\" x2=\"" << kLeft + plotW
            << "\" y2=\"" << y << "\" stroke=\"#ddd\"/>\n"
            << "<text x=\"" << kLeft - 6 << "\" y=\"" << y + 4 << "\" text-anchor=\"end\">"
            << step * 25 << " %</text>\n"
            << "<text x=\"" << kLeft + plotW + 6 << "\" y=\"" << y + 4 << "\">"
            << std::setprecision(1) << kMinPairs + share * (kMaxPairs - kMinPairs) << "</text>\n";
    }
    for (int level = first; level <= last; level += 10) {
        svg << "<text x=\"" << x(level) << "\" y=\"" << kTop + plotH + 18
            << "\" text-anchor=\"middle\">" << level << "</text>\n";
    }
    svg << "<rect x=\"" << kLeft << "\" y=\"" << kTop << "\" width=\"" << plotW << "\" height=\""
        << plotH << "\" fill=\"none\" stroke=\"#444\"/>\n"
        << "<text x=\"" << kLeft + plotW / 2 << "\" y=\"" << kTop + plotH + 36
        << "\" text-anchor=\"middle\">complexity level</text>\n"
        << "<text transform=\"translate(16," << kTop + plotH / 2
        << ") rotate(-90)\" text-anchor=\"middle\">share of boards</text>\n"
        << "<text transform=\"translate(" << kWidth - 14 << ',' << kTop + plotH / 2
        << ") rotate(90)\" text-anchor=\"middle\">pairs before adding</text>\n";
    svg << polyline("#1f77b4", "", [&](const LevelFigures& f) {
        return yShare(f.boards > 0 ? static_cast<double>(f.clearsAfterOneAdd) / f.boards : 0.0);
    });
    svg << polyline("#d62728", "6 4", [&](const LevelFigures& f) {
        return yShare(f.boards > 0 ? static_cast<double>(f.clearsWithoutAdding) / f.boards : 0.0);
    });
    svg << polyline("#2ca02c", "",
                    [&](const LevelFigures& f) { return yPairs(f.medianMostPairs); });
    svg << polyline("#2ca02c", "3 3",
                    [&](const LevelFigures& f) { return yPairs(f.meanMostPairs); });
    // The legend.
    const struct {
        const char* colour;
        const char* dash;
        const char* text;
    } legend[] = {{"#1f77b4", "", "clears after one add (left)"},
                  {"#d62728", "6 4", "clears without adding (left)"},
                  {"#2ca02c", "", "median pairs before adding (right)"},
                  {"#2ca02c", "3 3", "mean pairs (right)"}};
    double ly = kTop + plotH + 58;
    double lx = kLeft;
    for (const auto& item : legend) {
        svg << "<line x1=\"" << lx << "\" y1=\"" << ly - 4 << "\" x2=\"" << lx + 24 << "\" y2=\""
            << ly - 4 << "\" stroke=\"" << item.colour << "\" stroke-width=\"2\""
            << (item.dash[0] != '\0' ? std::string(" stroke-dasharray=\"") + item.dash + "\"" : "")
            << "/>\n<text x=\"" << lx + 30 << "\" y=\"" << ly << "\">" << item.text << "</text>\n";
        // Two a row.
        lx = lx == kLeft ? kLeft + plotW / 2 : kLeft;
        ly += lx == kLeft ? 18 : 0;
    }
    svg << "</svg>\n";
    return svg.str();
}

int RunMeasureLevels(const std::string& dir, std::ostream& out, std::ostream& err) {
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) {
        err << "numbers: " << dir << ": not a folder\n";
        return 2;
    }
    const MeasureRequest request;
    const auto start = std::chrono::steady_clock::now();
    const std::vector<LevelFigures> figures = MeasureLevels(request);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::filesystem::path folder(dir);
    const auto write = [&](const std::filesystem::path& target, const std::string& text) {
        std::string why;
        const bool ok = WriteThroughTemporary(
            target,
            [&](const std::filesystem::path& temporary) {
                std::ofstream file(temporary, std::ios::binary);
                file << text;
                return static_cast<bool>(file.flush());
            },
            why);
        if (!ok) {
            err << "numbers: " << target.string() << ": " << why << '\n';
        }
        return ok;
    };
    if (!write(folder / "levels.md", LevelsMarkdown(request, figures, seconds)) ||
        !write(folder / "levels.svg", LevelsSvg(figures))) {
        return 2;
    }
    out << "wrote " << (folder / "levels.md").string() << " and "
        << (folder / "levels.svg").string() << " in " << std::fixed << std::setprecision(0)
        << seconds << " s\n";
    return 0;
}

}  // namespace app
