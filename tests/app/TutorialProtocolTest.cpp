#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "support/ProtocolScript.h"
#include "support/TempDir.h"

// A fresh install played through its tutorial like a new player, through the headless program:
// every lesson's dialog is read and answered, the finger is followed, and only the lesson's
// tiles are tapped.

namespace {

using Json = nlohmann::json;

using testing_support::protocol::Advance;
using testing_support::protocol::kState;
using testing_support::protocol::Press;
using testing_support::protocol::Tap;
const std::string kQuit = R"({"cmd":"app","event":"quit"})";

// The English texts the player reads, by their place in the language file's lists.
const char* const kLesson[] = {
    "Tap two matching digits next to each other to clear them.",
    "Two digits that add up to 10 clear too. Tap the 1 and the 9.",
    "The first and last digits on the board count as neighbors too.",
    "Now you try: clear the highlighted digits.",
    ("The last digit of a row and the first digit of the next row are neighbors too. Clear a "
     "whole row and it disappears!"),
    "Great! Now clear the rest of the board on your own.",
    "Stuck? Tap + to copy the remaining digits to the end.",
    "Your first real level! Clear the board to win."};

class TutorialProtocol : public testing::Test {
  protected:
    // One script: a state after each step named with a label, so a test reads it by name.
    struct Script {
        std::vector<std::string> commands;
        std::vector<std::string> labels;  // "" for a command whose reply is not looked at
        void Do(const std::string& command) {
            commands.push_back(command);
            labels.emplace_back();
        }
        void Look(const std::string& label) {
            commands.push_back(kState);
            labels.push_back(label);
        }
        // The dialog's button, and the moment its panel takes to close.
        void Answer() {
            Do(Press("message"));
            Do(Advance(0.3));
        }
        // A pair as a player taps it, then time for its row to slide.
        void Pair(int a, int b) {
            Do(Tap(a));
            Do(Tap(b));
            Do(Advance(0.6));
        }
    };

    std::map<std::string, Json> Run(const Script& script, const Json& prefs = Json()) {
        const auto run = testing_support::protocol::RunScript(dir.path(), script.commands, prefs);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.replies.size(), script.commands.size());
        std::map<std::string, Json> states;
        for (std::size_t i = 0; i < run.replies.size(); ++i) {
            const Json& reply = run.replies[i];
            EXPECT_EQ(reply.value("ok", false), true) << reply.dump();
            if (i < script.labels.size() && !script.labels[i].empty()) {
                states[script.labels[i]] = reply["state"];
            }
        }
        return states;
    }

    // The tiles that take taps.
    static std::vector<int> Tappable(const Json& state) {
        std::vector<int> tiles;
        for (std::size_t p = 0; p < state["board"].size(); ++p) {
            if (state["board"][p]["interactable"] == true) {
                tiles.push_back(static_cast<int>(p));
            }
        }
        return tiles;
    }
    static bool Button(const Json& state, const std::string& name) {
        return state["buttons"][name]["interactable"] == true;
    }
    static std::vector<double> TutorialCodes(const Json& state) {
        std::vector<double> codes;
        for (const Json& e : state["analytics"]) {
            if (e["id"] == "TutorialStageComplete") {
                codes.push_back(e["value"].get<double>());
            }
        }
        return codes;
    }
    // Where the finger's tip is against a tile's middle.
    static bool PointsAt(const Json& state, int tile) {
        const Json& f = state["finger"];
        const Json& t = state["board"][static_cast<std::size_t>(tile)];
        return f["visible"] == true &&
               std::abs(f["x"].get<double>() - t["x"].get<double>()) < 1.0 &&
               std::abs(f["y"].get<double>() - t["y"].get<double>()) < 1.0;
    }
    static void ExpectLesson(const Json& state, const std::string& stage, std::size_t text,
                             const std::string& caption, const std::vector<int>& tiles) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(state["tutorialStage"], stage);
        EXPECT_EQ(state["alerts"]["message"]["shown"], true);
        EXPECT_EQ(state["alerts"]["message"]["text"], kLesson[text]);
        EXPECT_EQ(state["alerts"]["message"]["button"], caption);
        EXPECT_EQ(Tappable(state), tiles);
        EXPECT_FALSE(Button(state, "restart"));
        EXPECT_FALSE(Button(state, "add"));
        EXPECT_FALSE(state["finger"]["visible"]) << "the finger waits for the dialog";
    }

    // The five lessons, each read, answered and done; the finger followed in the first.
    static void PlayTheLessons(Script& s) {
        s.Do(Advance(0.3));
        s.Look("Odinakovie");
        s.Do(Press("message"));
        s.Do(Advance(1.2));  // the finger reaches tile 0 in a second and presses it
        s.Look("finger at 0");
        s.Do(Advance(1.6));  // ... then tile 1
        s.Look("finger at 1");
        s.Pair(0, 1);
        s.Look("Desyat");
        s.Answer();
        s.Pair(2, 3);
        s.Look("FirstNLast");
        s.Answer();
        s.Pair(4, 26);
        s.Look("Repeat");
        s.Answer();
        s.Look("Repeat answered");
        s.Pair(5, 6);
        s.Pair(7, 25);
        s.Look("FirstNlastRow");
        s.Answer();
        s.Pair(8, 9);  // empties the first row, which goes
        s.Look("End");
        s.Answer();
        s.Look("End answered");
        // Free play on the two rows left: 1 3 ... 2 2 2 over 1 5 5 9 1 1 1 . .
        s.Pair(2, 3);
        s.Pair(1, 4);
        s.Pair(5, 6);
        s.Pair(7, 8);  // the first row goes again: 1 5 5 9 1 1 1 . .
    }

    static void ExpectTheLessons(std::map<std::string, Json>& st) {
        ExpectLesson(st["Odinakovie"], "Odinakovie", 0, "Let's go", {0, 1});
        EXPECT_FALSE(Button(st["Odinakovie"], "bomb")) << "boosters wait for free play";
        EXPECT_TRUE(PointsAt(st["finger at 0"], 0));
        EXPECT_EQ(st["finger at 0"]["finger"]["sprite"], "finger_press");
        EXPECT_TRUE(PointsAt(st["finger at 1"], 1));
        ExpectLesson(st["Desyat"], "Desyat", 1, "Got it", {2, 3});
        ExpectLesson(st["FirstNLast"], "FirstNLast", 2, "Let's do it", {4, 26});
        ExpectLesson(st["Repeat"], "Repeat", 3, "Got it", {5, 6, 7, 25});
        EXPECT_FALSE(st["Repeat answered"]["finger"]["visible"]) << "practice has no finger";
        EXPECT_FALSE(st["Repeat answered"]["alerts"]["message"]["shown"]) << "asked once";
        ExpectLesson(st["FirstNlastRow"], "FirstNlastRow", 4, "Show me", {8, 9});
        const Json& end = st["End"];
        EXPECT_EQ(end["cells"], 18);
        EXPECT_EQ(end["tutorialStage"], "End");
        EXPECT_EQ(end["alerts"]["message"]["text"], kLesson[5]);
        EXPECT_EQ(end["alerts"]["message"]["button"], "OK");
        const Json& play = st["End answered"];
        EXPECT_EQ(Tappable(play),
                  (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}))
            << "every live tile";
        EXPECT_TRUE(Button(play, "bomb"));
        EXPECT_FALSE(play["alerts"]["message"]["shown"]) << "asked once";
        EXPECT_FALSE(Button(play, "restart"));
        EXPECT_FALSE(Button(play, "add"));
    }

    // The won tutorial board's dialog, then the first generated level's greeting, once.
    // With 1,000 points or more by then, the achievement bar's reward asks first.
    static void AfterTheTutorial(Script& s, bool barFull) {
        s.Do(Advance(1.5));
        s.Look("won");
        s.Do(Press("message"));
        s.Do(Advance(1.0));
        if (barFull) {
            s.Look("reward");
            s.Do(Press("no"));
            s.Do(Advance(0.5));
        }
        s.Look("first level");
        s.Do(Press("message"));
        s.Do(Advance(0.5));
        s.Look("playing");
    }

    static void ExpectTheFirstLevel(std::map<std::string, Json>& st) {
        const Json& won = st["won"];
        EXPECT_EQ(won["prefs"]["Tutorial"], 1);
        EXPECT_EQ(won["tutorialStage"], "None");
        EXPECT_EQ(won["alerts"]["message"]["text"], "Level complete. Well done!");
        const Json& first = st["first level"];
        EXPECT_EQ(first["cells"], 27);
        EXPECT_NE(first["board"][0]["digit"], 2) << "a generated board, not the tutorial's";
        EXPECT_EQ(first["alerts"]["message"]["text"], kLesson[7]);
        EXPECT_EQ(first["alerts"]["message"]["button"], "Let's do it");
        const Json& playing = st["playing"];
        EXPECT_EQ(playing["alerts"]["message"]["shown"], false) << "greeted once";
        EXPECT_TRUE(Button(playing, "restart"));
        EXPECT_TRUE(Button(playing, "add"));
        EXPECT_EQ(Tappable(playing).size(), 27U);
    }

    testing_support::TempDir dir;
};

TEST_F(TutorialProtocol, AFreshInstallLearnsEveryRuleThenAddsItsLastDigitAndPlaysOn) {
    Script s;
    PlayTheLessons(s);
    s.Pair(0, 6);  // first and last of 1 5 5 9 1 1 1
    s.Pair(1, 2);
    s.Pair(3, 4);  // one 1 is left
    s.Look("Add");
    s.Do(Press("message"));
    s.Do(Advance(1.2));  // the finger reaches the add button
    s.Look("finger on add");
    s.Do(Press("add"));
    s.Do(Advance(0.3));
    s.Look("added");
    s.Pair(5, 9);               // the 1 and its copy
    AfterTheTutorial(s, true);  // 14 pairs, 3 rows and the win: 1,120 points
    auto st = Run(s);

    ExpectTheLessons(st);
    const Json& add = st["Add"];
    EXPECT_EQ(add["tutorialStage"], "Add");
    EXPECT_EQ(add["alerts"]["message"]["text"], kLesson[6]);
    EXPECT_TRUE(Button(add, "add")) << "one digit left: adding is the way on";
    EXPECT_FALSE(Button(add, "restart"));
    const Json& pointing = st["finger on add"];
    EXPECT_TRUE(pointing["finger"]["visible"]);
    EXPECT_GT(pointing["finger"]["y"].get<double>(), 790.0) << "down at the add button";
    const Json& added = st["added"];
    EXPECT_EQ(added["tutorialStage"], "Add");
    EXPECT_FALSE(added["finger"]["visible"]);
    EXPECT_FALSE(Button(added, "add"));
    EXPECT_FALSE(Button(added, "bomb"));
    const Json& reward = st["reward"]["alerts"]["yesno"];
    EXPECT_TRUE(reward["shown"]);
    EXPECT_EQ(reward["main"], "Achievement unlocked!");
    EXPECT_TRUE(reward["yesInteractable"]) << "the test ad network has a rewarded ad ready";
    int boosters = 0;
    for (const auto& [name, booster] : st["first level"]["boosters"].items()) {
        boosters += booster["count"].get<int>();
    }
    EXPECT_EQ(boosters, 4 + 1) << "one of each for the win, and one for the bar";
    ExpectTheFirstLevel(st);
    EXPECT_EQ(TutorialCodes(st["won"]), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 99}));
}

TEST_F(TutorialProtocol, ABoosterThatClearsTheLastDigitsEndsItWithoutAdding) {
    Script s;
    PlayTheLessons(s);
    s.Pair(1, 2);
    s.Pair(0, 3);  // three 1s are left
    s.Do(Press("clear"));
    s.Do(Tap(4));
    AfterTheTutorial(s, false);  // 12 pairs, 2 rows and the win: 960 points
    auto st = Run(s, Json{{"BonusClear", 1}});

    ExpectTheLessons(st);
    ExpectTheFirstLevel(st);
    EXPECT_EQ(TutorialCodes(st["won"]), (std::vector<double>{0, 1, 2, 3, 4, 5, 99}));
    EXPECT_EQ(st["won"]["boosters"]["Clear"]["count"], 1) << "used, then one for the win";
}

// An undo while one digit waits to be added brings a pair back; once it is cleared again the
// add button must work, or the last digit could never go.
TEST_F(TutorialProtocol, AfterAnUndoInTheLastLessonAddingStillWorks) {
    Script s;
    PlayTheLessons(s);
    s.Pair(0, 6);
    s.Pair(1, 2);
    s.Pair(3, 4);  // one 1 is left
    s.Answer();
    s.Do(Press("undo"));
    s.Do(Advance(0.5));
    s.Look("undone");
    s.Pair(3, 4);
    s.Look("one again");
    s.Do(Press("add"));
    s.Do(Advance(0.3));
    s.Pair(5, 9);
    s.Do(Advance(0.5));
    s.Look("done");
    auto st = Run(s, Json{{"BonusUndo", 1}});
    EXPECT_EQ(st["undone"]["tutorialStage"], "Add");
    EXPECT_EQ(Tappable(st["undone"]), (std::vector<int>{3, 4, 5}));
    EXPECT_FALSE(Button(st["undone"], "add"));
    EXPECT_TRUE(Button(st["one again"], "add"));
    EXPECT_EQ(st["done"]["prefs"]["Tutorial"], 1);
    EXPECT_EQ(TutorialCodes(st["done"]), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 99}));
}

TEST_F(TutorialProtocol, LeavingBeforeTheEndStartsItOverOnAFreshBoard) {
    Script first;
    first.Do(Advance(0.3));
    first.Answer();
    first.Pair(0, 1);
    first.Look("left");
    first.Do(kQuit);
    auto st = Run(first);
    EXPECT_EQ(st["left"]["tutorialStage"], "Desyat");

    Script again;
    again.Do(Advance(0.3));
    again.Look("back");
    st = Run(again);
    const Json& back = st["back"];
    EXPECT_EQ(back["tutorialStage"], "Odinakovie");
    EXPECT_EQ(back["cells"], 27);
    EXPECT_EQ(back["board"][0]["value"], 2) << "the lesson's tiles are back";
    EXPECT_EQ(back["alerts"]["message"]["text"], kLesson[0]);
    EXPECT_EQ(back["prefs"].value("Tutorial", 0), 0);
}

// Outside the tutorial the hint's pair is shown by the same finger, until it is played.
TEST_F(TutorialProtocol, AHintShowsTheFingerBetweenItsPairUntilOneOfThemIsCleared) {
    Script s;
    s.Do(Press("tip"));
    s.Do(Advance(1.2));
    s.Look("at the first");
    s.Do(Advance(1.6));
    s.Look("at the second");
    s.Pair(2, 3);
    s.Look("played");
    auto st = Run(s, Json{{"Tutorial", 1},
                          {"LevelsReload", 2},
                          {"BonusTip", 1},
                          {"LastGrid", testing_support::protocol::SavedBoard(
                                           {2, 5, 7, 3, 5, 4, 7, 6, 1})}});  // one pair: 7, 3
    EXPECT_EQ(st["at the first"]["tutorialStage"], "Tip");
    EXPECT_TRUE(PointsAt(st["at the first"], 2));
    EXPECT_TRUE(PointsAt(st["at the second"], 3));
    EXPECT_EQ(st["played"]["tutorialStage"], "None");
    EXPECT_FALSE(st["played"]["finger"]["visible"]);
}

}  // namespace

namespace {

// The hint is the column pair 0 and 18 (both 2s). Elsewhere 3 and 7 clear and empty the row
// between them, and 4 and 6 clear beside the lower 2.
const std::vector<int> kHintAcrossARow = {2, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                          0, 3, 7, 0, 0, 0, 0, 0, 0,  //
                                          2, 4, 6, 0, 0, 0, 0, 0, 0};

struct BoardChange {
    const char* name;
    std::vector<std::string> before;  // played before the hint
    std::vector<std::string> change;  // played while the finger shows
};

void PrintTo(const BoardChange& change, std::ostream* os) {
    *os << change.name;
}

class HintBoardChange : public TutorialProtocol, public testing::WithParamInterface<BoardChange> {};

// Whatever changes the board under the finger makes its pair stale: the finger goes.
TEST_P(HintBoardChange, TheFingerGoesWhenTheBoardChangesUnderIt) {
    const BoardChange& c = GetParam();
    Script s;
    for (const std::string& command : c.before) {
        s.Do(command);
    }
    s.Do(Press("tip"));
    s.Do(Advance(1.2));
    s.Look("shown");
    for (const std::string& command : c.change) {
        s.Do(command);
    }
    s.Do(Advance(0.5));
    s.Look("changed");
    auto st = Run(s, Json{{"Tutorial", 1},
                          {"LevelsReload", 2},
                          {"BonusTip", 1},
                          {"BonusUndo", 1},
                          {"BonusClear", 1},
                          {"LastGrid", testing_support::protocol::SavedBoard(kHintAcrossARow)}});
    EXPECT_EQ(st["shown"]["tutorialStage"], "Tip");
    EXPECT_TRUE(PointsAt(st["shown"], 0));
    EXPECT_FALSE(st["changed"]["finger"]["visible"]);
    EXPECT_EQ(st["changed"]["tutorialStage"], "None");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, HintBoardChange,
    testing::Values(BoardChange{"AMoveThatRemovesTheRowBetween", {}, {Tap(10), Tap(11)}},
                    BoardChange{"AnUndo", {Tap(19), Tap(20), Advance(1.0)}, {Press("undo")}},
                    BoardChange{"ABooster", {}, {Press("clear"), Tap(10)}},
                    BoardChange{"ARestart", {}, {Press("restart"), Advance(0.5), Press("yes")}}),
    [](const testing::TestParamInfo<BoardChange>& param) { return std::string(param.param.name); });

// A board taller than the view whose only pair is 3 and 7 at its top: rows of 1s and 2s that
// never clear fill the rest.
std::vector<int> TallBoardWithAPairOnTop(int rows) {
    std::vector<int> values = {3, 7, 1, 2, 1, 2, 1, 2, 1};
    for (int row = 1; row < rows; ++row) {
        const int first = row % 2 == 1 ? 2 : 1;
        for (int column = 0; column < 9; ++column) {
            values.push_back(column % 2 == 0 ? first : 3 - first);
        }
    }
    return values;
}

// A scroll moves the tiles, not the board: the finger stays on its pair where it now is.
TEST_F(TutorialProtocol, TheHintsFingerFollowsItsTilesWhenTheBoardScrolls) {
    const std::vector<int> board = TallBoardWithAPairOnTop(30);
    Script s;
    s.Do(Press("tip"));
    s.Do(Advance(1.2));
    s.Look("before");
    s.Do(Tap(static_cast<int>(board.size()) - 1));  // scrolled into view first
    s.Look("scrolled");
    s.Do(Advance(1.6));
    s.Look("second");
    auto st = Run(s, Json{{"Tutorial", 1},
                          {"LevelsReload", 2},
                          {"BonusTip", 1},
                          {"LastGrid", testing_support::protocol::SavedBoard(board)}});
    ASSERT_TRUE(PointsAt(st["before"], 0));
    ASSERT_LT(st["scrolled"]["board"][0]["y"].get<double>(),
              st["before"]["board"][0]["y"].get<double>() - 100.0)
        << "the board scrolled up";
    EXPECT_EQ(st["scrolled"]["tutorialStage"], "Tip");
    EXPECT_TRUE(PointsAt(st["scrolled"], 0)) << st["scrolled"]["finger"].dump();
    EXPECT_TRUE(PointsAt(st["second"], 1)) << st["second"]["finger"].dump();
}

// Every loop of the finger, the first included, flies in from the screen centre (270, 480)
// where the last step of a loop leaves it, never from a corner.
TEST_F(TutorialProtocol, EachLoopOfTheHintsFingerStartsFromTheScreenCentre) {
    constexpr double kLoop = 3.2;
    constexpr double kInto = 0.05;  // a twentieth of the flight
    Script s;
    s.Do(Press("tip"));
    s.Do(Advance(kInto));
    s.Look("first loop");
    s.Do(Advance(kLoop));
    s.Look("second loop");
    auto st = Run(s, Json{{"Tutorial", 1},
                          {"LevelsReload", 2},
                          {"BonusTip", 1},
                          {"LastGrid", testing_support::protocol::SavedBoard(
                                           {2, 5, 7, 3, 5, 4, 7, 6, 1})}});  // one pair: 7, 3
    const auto offCentre = [](const Json& state) {
        return std::hypot(state["finger"]["x"].get<double>() - 270.0,
                          state["finger"]["y"].get<double>() - 480.0);
    };
    const Json& tile = st["first loop"]["board"][2];
    const double flight =
        std::hypot(tile["x"].get<double>() - 270.0, tile["y"].get<double>() - 480.0);
    ASSERT_GT(flight, 100.0);
    for (const char* moment : {"first loop", "second loop"}) {
        SCOPED_TRACE(moment);
        EXPECT_TRUE(st[moment]["finger"]["visible"]);
        EXPECT_LT(offCentre(st[moment]), 0.15 * flight) << st[moment]["finger"].dump();
    }
}

}  // namespace
