#include "app/bot/SoakBot.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "app/DesktopServices.h"
#include "app/QuitSignals.h"
#include "app/automation/AutomationProtocol.h"
#include "app/automation/NamedButtons.h"
#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/controllers/GridController.h"
#include "scenes/GameScene.h"

namespace app::bot {

namespace {

// Long enough for every removal, slide and dialog animation the game plays to have ended.
constexpr double kSettleSeconds = 1.5;
// How many pairs the search for a legal one tries before it gives up on a crowded board.
constexpr int kPairSearchBudget = 20000;
constexpr const char* kDefaultStart = "2026-06-01T09:00:00";

// Resident memory from /proc/self/status, in kB; 0 where there is none.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

std::string Tap(int index) {
    return R"({"cmd":"tap","index":)" + std::to_string(index) + "}";
}

std::string Press(const std::string& button) {
    return R"({"cmd":"press","button":")" + button + "\"}";
}

std::string Advance(double seconds) {
    return R"({"cmd":"advance","seconds":)" + std::to_string(seconds) + "}";
}

std::string AppEvent(const std::string& event) {
    return R"({"cmd":"app","event":")" + event + "\"}";
}

// What must survive a relaunch besides the score (which the checker watches): the board's
// digits and the booster counts.
struct Progress {
    std::vector<std::pair<int, int>> board;  // value, weight per position
    std::vector<int> boosters;
};

Progress ProgressOf(const Observation& seen) {
    Progress progress{{}, seen.boosterCounts};
    for (const CellFacts& cell : seen.cells) {
        progress.board.emplace_back(cell.value, cell.weight);
    }
    return progress;
}

}  // namespace

struct SoakBot::Session {
    explicit Session(const LaunchSettings& settings)
        : services(settings),
          host(settings.config, settings.analyticsFile, services.ForHeadless()),
          protocol(host, nullptr, settings.dataDir) {
        StartGame(host.engine(), settings);
        // As a script run does: the start-up scene gives way to the game scene once the ad
        // network has started.
        constexpr int kStartUpFrames = 120 * 30;
        for (int frame = 0; frame < kStartUpFrames && host.engine().scenes().activeSceneIndex() !=
                                                          scenes::GameScene::kBuildIndex;
             ++frame) {
            host.Step();
        }
        host.Step();
    }

    DesktopServices services;
    backends::HeadlessEngine host;
    AutomationProtocol protocol;
};

SoakBot::SoakBot(LaunchSettings settings, SoakOptions options)
    : settings_(std::move(settings)), options_(options), random_(options.seed) {
    // The bot plays the game proper: the first game's lessons are taken as done, unless the
    // command line's keys say otherwise.
    const bool tutorialGiven = std::any_of(settings_.prefs.begin(), settings_.prefs.end(),
                                           [](const auto& kv) { return kv.first == "Tutorial"; });
    if (!tutorialGiven) {
        settings_.prefs.emplace_back("Tutorial", 1);
    }
    // The same seed plays the same game: the wall clock starts at a fixed moment unless the
    // command line sets one.
    if (!settings_.now) {
        settings_.now = ParseIsoLocalTime(kDefaultStart);
    }
}

SoakBot::~SoakBot() = default;

int SoakBot::RandomInt(int from, int toExclusive) {
    return std::uniform_int_distribution<int>(from, toExclusive - 1)(random_);
}

int SoakBot::RandomPosition() {
    const numbers::GridController* controller = numbers::GridController::Instance();
    const int cells = controller != nullptr ? controller->gridModel.CellCount() : 0;
    return cells > 0 ? RandomInt(0, cells) : 0;
}

void SoakBot::Launch() {
    session_ = std::make_unique<Session>(settings_);
    // The keys given on the command line are the first launch's; a relaunch finds what the game
    // itself stored.
    settings_.prefs.clear();
}

std::string SoakBot::Command(const std::string& line) {
    const std::string reply = session_->protocol.Handle(line);
    // A refusal (a tile scrolled away, a button gone) is part of playing; a fault of ours is not.
    if (reply.find("internal error") != std::string::npos) {
        throw std::runtime_error(line + " answered " + reply);
    }
    return reply;
}

std::string SoakBot::PlayPair(bool legal) {
    const numbers::GridController* controller = numbers::GridController::Instance();
    if (controller == nullptr || controller->gridModel.CellCount() < 2) {
        return "pair (no board)";
    }
    const numbers::GridModel& grid = controller->gridModel;
    const int cells = grid.CellCount();
    int first = RandomPosition();
    int second = RandomPosition();
    if (legal) {
        bool found = false;
        int budget = kPairSearchBudget;
        const int start = first;
        for (int k = 0; k < cells && !found && budget > 0; ++k) {
            const int i = (start + k) % cells;
            if (!grid.GetCellByIndex(i).IsLive()) {
                continue;
            }
            for (int j = i + 1; j < cells && budget > 0; ++j, --budget) {
                if (grid.CalculateWithoutDelete(i, j)) {
                    first = i;
                    second = j;
                    found = true;
                    break;
                }
            }
        }
        if (!found) {
            return "legal pair (none found)";
        }
        if (RandomInt(0, 2) == 0) {
            std::swap(first, second);
        }
    }
    Command(Tap(first));
    Command(Tap(second));
    return std::string(legal ? "legal" : "random") + " pair " + std::to_string(first) + "," +
           std::to_string(second);
}

std::string SoakBot::UseBomb() {
    // The bomb goes where the finger lets go, after a short drag over the board; now and then
    // the finger drags with no bomb selected.
    const bool bomb = RandomInt(0, 4) != 0;
    if (bomb) {
        Command(Press("bomb"));
    }
    std::string path = "[";
    int at = RandomPosition();
    const int steps = RandomInt(1, 4);
    for (int s = 0; s < steps; ++s) {
        path += (s > 0 ? "," : "") + std::to_string(at);
        at = std::max(0, at + RandomInt(-1, 2) * (RandomInt(0, 2) == 0 ? 1 : 9));
        const numbers::GridController* controller = numbers::GridController::Instance();
        if (controller != nullptr && at >= controller->gridModel.CellCount()) {
            at = std::max(0, controller->gridModel.CellCount() - 1);
        }
    }
    path += "]";
    const std::string what = (bomb ? "bomb drag " : "drag ") + path;
    if (RandomInt(0, 3) != 0) {
        Command(R"({"cmd":"drag","path":)" + path + "}");
        return what;
    }
    // The finger stays down while the game is interrupted, then lifts (unless the game went).
    Command(R"({"cmd":"drag","lift":false,"path":)" + path + "}");
    switch (RandomInt(0, 5)) {
        case 0:
            Command(AppEvent("pause"));
            Command(AppEvent("resume"));
            break;
        case 1:
            Command(AppEvent("blur"));
            Command(AppEvent("focus"));
            break;
        case 2:
            Command(Advance(0.1 * RandomInt(1, 10)));
            break;
        case 3:
            return what + ", held; " + Relaunch(false);
        default:
            return what + ", held; " + Relaunch(true);
    }
    Command(R"({"cmd":"lift"})");
    return what + ", held through an interruption";
}

std::string SoakBot::UseClear() {
    Command(Press("clear"));
    const int at = RandomPosition();
    Command(Tap(at));
    return "clear at " + std::to_string(at);
}

std::string SoakBot::UndoChain() {
    const int presses = RandomInt(1, 6);
    for (int p = 0; p < presses; ++p) {
        Command(Press("undo"));
        if (RandomInt(0, 2) == 0) {
            Command(Advance(0.05 * RandomInt(1, 10)));
        }
    }
    return "undo x" + std::to_string(presses);
}

std::string SoakBot::Restart() {
    Command(Press("restart"));
    Command(Advance(0.1 * RandomInt(0, 6)));
    const bool yes = RandomInt(0, 2) == 0;
    // The dialog may not be up (a won level, another dialog first): the press is then refused.
    Command(Press(yes ? "yes" : "no"));
    return yes ? "restart, yes" : "restart, no";
}

std::vector<std::string> SoakBot::VisibleButtons(const std::vector<std::string>& among) {
    std::vector<std::string> visible;
    for (const NamedButton& named : NamedButtons()) {
        if (!among.empty() && std::find(among.begin(), among.end(), named.name) == among.end()) {
            continue;
        }
        const engine::Button* button = named.find(session_->host.world());
        if (button != nullptr && button->gameObject().activeInHierarchy()) {
            visible.push_back(named.name);
        }
    }
    return visible;
}

std::string SoakBot::PressOneOf(const std::vector<std::string>& names) {
    const std::string& name =
        names[static_cast<std::size_t>(RandomInt(0, static_cast<int>(names.size())))];
    Command(Press(name));
    return "press " + name;
}

std::string SoakBot::PressAnyButton() {
    const std::vector<std::string> visible = VisibleButtons({});
    return visible.empty() ? "press (none visible)" : PressOneOf(visible);
}

// The whole game ends and starts again on the same data folder. A crash is played as a process
// that dies right after a flush (a pause flushes): nothing of the quit runs, and writes the
// store holds only in memory are lost with it.
std::string SoakBot::Relaunch(bool crash) {
    Command(AppEvent(crash ? "pause" : "quit"));
    const Progress before = ProgressOf(ObserveGame());
    // The device's clock runs on while the game is away.
    settings_.now = session_->host.engine().wallClock().Now();
    session_.reset();
    Launch();
    ++relaunches_;
    const Progress after = ProgressOf(ObserveGame());
    const std::string action = crash ? "crash after a flush, relaunch" : "quit, relaunch";
    // An emptied board is a won level: the next launch deals a new one.
    if (!before.board.empty() && after.board != before.board) {
        throw std::runtime_error(action + ": the board came back with " +
                                 std::to_string(after.board.size()) + " cells, not the " +
                                 std::to_string(before.board.size()) + " it had");
    }
    if (after.boosters != before.boosters) {
        throw std::runtime_error(action + ": the booster counts changed");
    }
    return action;
}

std::string SoakBot::Act() {
    // A player answers what is in front of them most of the time, either way, and now and then
    // taps past it.
    static const std::vector<std::string> kAnswers = {"message",  "yes",      "no",
                                                      "dailyGet", "ad:close", "screen:game"};
    if (const std::vector<std::string> answers = VisibleButtons(kAnswers);
        !answers.empty() && RandomInt(0, 10) < 7) {
        return PressOneOf(answers);
    }
    // Weights: mostly play, now and then everything else a restless player does.
    enum Action {
        LegalPair,
        RandomPair,
        AddNumbers,
        Tip,
        Bomb,
        Clear,
        Undo,
        RestartLevel,
        AnyButton,
        PauseResume,
        BlurFocus,
        MoveClock,
        Wait,
        AdFill,
        Quit,
        Crash
    };
    static constexpr int kWeights[] = {30, 8, 3, 3, 3, 3, 4, 3, 8, 2, 2, 2, 6, 1, 1, 1};
    std::discrete_distribution<int> pick(std::begin(kWeights), std::end(kWeights));
    switch (static_cast<Action>(pick(random_))) {
        case LegalPair:
            return PlayPair(true);
        case RandomPair:
            return PlayPair(false);
        case AddNumbers:
            Command(Press("add"));
            return "add numbers";
        case Tip:
            Command(Press("tip"));
            return "tip";
        case Bomb:
            return UseBomb();
        case Clear:
            return UseClear();
        case Undo:
            return UndoChain();
        case RestartLevel:
            return Restart();
        case AnyButton:
            return PressAnyButton();
        case PauseResume: {
            Command(AppEvent("pause"));
            const int away = RandomInt(0, 7200);
            Command(R"({"cmd":"clock","advance":)" + std::to_string(away) + "}");
            Command(AppEvent("resume"));
            return "pause " + std::to_string(away) + " s, resume";
        }
        case BlurFocus:
            Command(AppEvent("blur"));
            Command(Advance(0.1 * RandomInt(0, 5)));
            Command(AppEvent("focus"));
            return "blur, focus";
        case MoveClock: {
            // Mostly forward, past a day now and then, and sometimes back an hour.
            const int seconds = RandomInt(-3600, 30 * 3600);
            Command(R"({"cmd":"clock","advance":)" + std::to_string(seconds) + "}");
            return "clock " + std::to_string(seconds) + " s";
        }
        case Wait: {
            const double seconds = 0.05 * RandomInt(0, 40);
            Command(Advance(seconds));
            return "wait " + std::to_string(seconds) + " s";
        }
        case AdFill: {
            const bool fill = RandomInt(0, 4) != 0;
            Command(std::string(R"({"cmd":"ads","inter":")") + (fill ? "fill" : "nofill") +
                    R"(","rewarded":")" + (fill ? "fill" : "nofill") + "\"}");
            return fill ? "ads fill" : "ads no fill";
        }
        case Quit:
            return Relaunch(false);
        case Crash:
            return Relaunch(true);
    }
    return "nothing";
}

bool SoakBot::Holds(const std::string& action, bool settled) {
    const Observation seen = ObserveGame();
    // What the game did, so a summary shows the run played the game and not only its dialogs.
    for (std::size_t k = 0; k < seen.boosterCounts.size() && k < lastBoosters_.size(); ++k) {
        if (seen.boosterCounts[k] < lastBoosters_[k] && k < boostersUsed_.size()) {
            ++boostersUsed_[k];
        }
    }
    lastBoosters_ = seen.boosterCounts;
    if (seen.score > lastScore_) {
        ++scoringMoves_;
    }
    lastScore_ = seen.score;
    if (const auto broken = checker_.Check(seen, settled)) {
        std::cerr << "soak: broken invariant with seed " << options_.seed << " at move " << move_
                  << " (" << action << (settled ? ", once at rest" : "") << "): " << *broken
                  << '\n';
        return false;
    }
    return true;
}

int SoakBot::Run() {
    engine::RandomSource::Global().Seed(options_.seed);
    const auto started = std::chrono::steady_clock::now();
    std::string action = "launch";
    long rssStart = 0;
    try {
        Launch();
        rssStart = ResidentKb();
        if (!Holds(action, false)) {
            return 1;
        }
        // SIGINT or SIGTERM ends the run early, the normal way.
        for (move_ = 1; move_ <= options_.moves && !QuitSignalled(); ++move_) {
            action = Act();
            if (!Holds(action, false)) {
                return 1;
            }
            // Half the time the next action lands mid-animation; otherwise the board comes to
            // rest and is checked there too.
            if (RandomInt(0, 2) == 0) {
                Command(Advance(kSettleSeconds));
                if (!Holds(action, true)) {
                    return 1;
                }
            }
        }
        Command(AppEvent("quit"));
    } catch (const std::exception& e) {
        std::cerr << "soak: broken invariant with seed " << options_.seed << " at move " << move_
                  << " (" << action << "): " << e.what() << '\n';
        return 1;
    }
    const long rssEnd = ResidentKb();
    session_.reset();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "soak: seed %llu, %ld moves, %ld relaunches, no broken invariant; %.1f s, "
        "%.0f moves/s; resident memory %ld kB after the first launch, %ld kB at the "
        "end; %ld scoring moves, boosters used: tip %ld, bomb %ld, clear %ld, undo %ld\n",
        static_cast<unsigned long long>(options_.seed), move_ - 1, relaunches_, seconds,
        static_cast<double>(move_ - 1) / seconds, rssStart, rssEnd, scoringMoves_, boostersUsed_[0],
        boostersUsed_[1], boostersUsed_[2], boostersUsed_[3]);
    return 0;
}

}  // namespace app::bot
