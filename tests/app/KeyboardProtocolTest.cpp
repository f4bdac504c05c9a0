/*
 * Builds scripts of JSON commands, runs each script through the headless program in one go, and
 * judges the replies afterwards. Command and reply share an index, so a state request placed
 * between keys gives a snapshot of the game at that point, and adding or removing a command shifts
 * the index of every later reply. The fixture starts a run either as a fresh install or from a
 * stored board with chosen booster counts. Tests stop on a wrong reply count before they index
 * into the replies.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ProtocolScript.h"
#include "support/TempDir.h"

// The game played with keys only, through the headless program: the arrows move the focus over
// the tiles, Enter and Space tap the focused one, letters press the buttons, Tab walks them,
// and Enter and Escape answer the dialogs.

namespace {

using Json = nlohmann::json;

using testing_support::protocol::Advance;
using testing_support::protocol::kState;

std::string Key(const std::string& name, const std::vector<std::string>& mods = {}) {
    Json command = {{"cmd", "key"}, {"key", name}};
    // A key without modifiers is sent with no "mods" field at all, not with an empty list.
    if (!mods.empty()) {
        command["mods"] = mods;
    }
    return command.dump();
}

// Three rows with no pair anywhere but the 7 and 3 at positions 2 and 3.
const std::vector<int> kKeysBoard = {2, 5, 7, 3, 5, 4, 7, 6, 8,  //
                                     3, 2, 5, 8, 7, 5, 4, 2, 9,  //
                                     8, 4, 2, 9, 8, 4, 1, 4, 7};

class KeyboardProtocol : public testing::Test {
  protected:
    // A fresh install when `prefs` is null, else a returning player with that store.
    std::vector<Json> Run(const std::vector<std::string>& commands, const Json& prefs = nullptr) {
        // Runs made within one test are given the same folder, since the fixture holds a single
        // one for the test's lifetime.
        const auto run = testing_support::protocol::RunScript(dir.path(), commands, prefs);
        // These checks don't stop the test, so a short reply list is still returned; callers must
        // assert its size before indexing.
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.replies.size(), commands.size());
        return run.replies;
    }
    // The counts decide what B does: with a bomb in stock it arms one, with none it brings up the
    // yes/no offer.
    static Json Returning(int bomb, int undo) {
        return {{"Tutorial", 1},
                {"LevelsReload", 2},
                {"LastGrid", testing_support::protocol::SavedBoard(kKeysBoard)},
                {"BonusBomb", bomb},
                {"BonusUndo", undo}};
    }
    static void ExpectAllOk(const std::vector<Json>& replies) {
        // A reply with no "ok" field counts as a failure.
        for (const Json& reply : replies) {
            EXPECT_EQ(reply.value("ok", false), true) << reply.dump();
        }
    }
    // Cell values in board order, with cleared cells as -1, so the result compares directly with a
    // list such as kKeysBoard.
    static std::vector<int> Values(const Json& reply) {
        std::vector<int> values;
        for (const Json& cell : reply["state"]["board"]) {
            values.push_back(cell["value"].get<int>());
        }
        return values;
    }
    // Returns a reference into the reply, which must outlive it and must answer a state request:
    // indexing a const Json by an absent key is undefined.
    static const Json& State(const Json& reply) { return reply["state"]; }

    testing_support::TempDir dir;
};

TEST_F(KeyboardProtocol, TheFirstLessonAnAddAnUndoAndAnArmedBombAreAllPlayedWithKeys) {
    const auto lesson = Run({Advance(0.3), Key("Return"), Advance(0.3), Key("Right"), kState,
                             Key("Space"), Key("Right"), Key("Return"), Advance(0.6), kState});
    ASSERT_EQ(lesson.size(), 10U);
    ExpectAllOk(lesson);
    EXPECT_EQ(State(lesson[4])["focus"], 0) << "the first arrow focuses the first tile in view";
    EXPECT_FALSE(State(lesson[4])["alerts"]["message"]["shown"]) << "Enter answered the lesson";
    const Json& done = State(lesson[9]);
    EXPECT_EQ(done["tutorialStage"], "Desyat") << "the first lesson is done";
    EXPECT_EQ(done["score"], 30);
    EXPECT_EQ(done["board"][0]["value"], -1);
    EXPECT_EQ(done["board"][1]["value"], -1);
    EXPECT_EQ(done["focus"], 1);

    // With no focus yet, the first Down lands on tile 0 and the second on 9, one row of nine
    // further; four Rights then reach 13.
    const auto play = Run({Key("A"), Advance(0.3), kState, Key("Z", {"ctrl"}), Advance(0.5), kState,
                           Key("B"), Key("Down"), Key("Down"), Key("Right"), Key("Right"),
                           Key("Right"), Key("Right"), Key("Return"), Advance(0.5), kState},
                          Returning(1, 1));
    ASSERT_EQ(play.size(), 16U);
    ExpectAllOk(play);
    EXPECT_EQ(State(play[2])["cells"], 54) << "A copied the 27 live digits";
    EXPECT_EQ(Values(play[5]), kKeysBoard) << "Ctrl+Z took the add back";
    EXPECT_EQ(State(play[5])["boosters"]["Undo"]["count"], 0);
    std::vector<int> blasted = kKeysBoard;
    // The 3x3 block around 13, which is row 1, column 4: columns 3 to 5 of rows 0 to 2.
    for (const int p : {3, 4, 5, 12, 13, 14, 21, 22, 23}) {
        blasted[static_cast<std::size_t>(p)] = -1;
    }
    EXPECT_EQ(Values(play[15]), blasted) << "Enter set the armed bomb off at the focused 13";
    EXPECT_EQ(State(play[15])["boosters"]["Bomb"]["count"], 0);
}

TEST_F(KeyboardProtocol, TabWalksEveryButtonAndEnterAndEscapeAnswerDialogsAndScreens) {
    std::vector<std::string> script;
    std::map<std::string, std::size_t> at;  // a state's place in the replies, by a label
    const auto look = [&](const std::string& label) {
        // Must be read before the push: the script's size is then the index the state request is
        // about to take, and so its reply's. Labels have to be unique, or the later one replaces
        // the earlier.
        at[label] = script.size();
        script.push_back(kState);
    };
    // Takes finished commands, not bare key names, and lets game time pass only when a rest is
    // given.
    const auto keys = [&](const std::vector<std::string>& names, double rest = 0.0) {
        for (const std::string& name : names) {
            script.push_back(name);
        }
        if (rest > 0.0) {
            script.push_back(Advance(rest));
        }
    };
    // Nine buttons take nine Tabs; the tenth shows the walk wrapping round to the first.
    for (int i = 0; i < 10; ++i) {
        keys({Key("Tab")});
        look("tab " + std::to_string(i));
    }
    // Steps back from "restart" to "screen:achievements", which the Return below then presses to
    // open the cards.
    keys({Key("Tab", {"shift"})});
    look("shift tab");
    keys({Key("Return")}, 0.5);
    keys({Key("Tab")});
    look("cards");
    keys({Key("Escape")}, 0.5);
    look("back");
    keys({Key("B")}, 0.3);
    look("offer");
    // A and Right are sent while the offer is up, to show that the dialog keeps them from the
    // board; Escape then declines.
    keys({Key("A"), Key("Right"), Key("Escape")}, 0.3);
    look("declined");
    // The offer has to be raised again, as Escape closed the first one.
    keys({Key("B")}, 0.3);
    keys({Key("Return")}, 0.3);
    look("accepted");
    const auto r = Run(script, Returning(0, 0));
    ASSERT_EQ(r.size(), script.size());
    ExpectAllOk(r);
    // The explicit return type avoids copying the whole state, and at() throws on a mistyped label
    // where [] would insert index 0 and quietly read the first reply.
    const auto state = [&](const std::string& label) -> const Json& {
        return State(r[at.at(label)]);
    };

    std::vector<std::string> walked;
    for (int i = 0; i < 10; ++i) {
        walked.push_back(state("tab " + std::to_string(i))["focus"].get<std::string>());
    }
    EXPECT_EQ(walked,
              (std::vector<std::string>{"restart", "add", "tip", "bomb", "clear", "undo", "daily",
                                        "settings", "screen:achievements", "restart"}))
        << "every button on the game screen, then round again";
    EXPECT_EQ(state("shift tab")["focus"], "screen:achievements") << "Shift+Tab walks back";

    EXPECT_TRUE(state("cards")["buttons"]["screen:game"]["visible"]) << "Enter opened the cards";
    EXPECT_EQ(state("cards")["focus"], "card:0") << "Tab walks the cards' screen";
    EXPECT_TRUE(state("back")["buttons"]["screen:achievements"]["visible"]) << "Escape left it";

    EXPECT_TRUE(state("offer")["alerts"]["yesno"]["shown"])
        << "B with no bomb left offers one for an ad";
    const Json& declined = state("declined");
    EXPECT_FALSE(declined["alerts"]["yesno"]["shown"]) << "Escape said no";
    EXPECT_EQ(declined["ads"]["showing"], "none");
    // Had A added numbers, the 27 cells would have become 54.
    EXPECT_EQ(declined["cells"], 27) << "A did not reach the board behind the dialog";
    EXPECT_TRUE(declined["focus"].is_null()) << "nor did the arrow";
    const Json& accepted = state("accepted");
    EXPECT_FALSE(accepted["alerts"]["yesno"]["shown"]);
    EXPECT_EQ(accepted["ads"]["showing"], "rewarded") << "Enter said yes: the ad plays";
}

TEST_F(KeyboardProtocol, TheBoardScrollsToKeepTheFocusedTileInView) {
    std::vector<int> tall;
    for (int copy = 0; copy < 5; ++copy) {
        tall.insert(tall.end(), kKeysBoard.begin(), kKeysBoard.end());  // 15 rows
    }
    Json prefs = Returning(0, 0);
    // Replaces the three-row board with five copies of it, 135 cells, tall enough for its last row
    // to start below the view.
    prefs["LastGrid"] = testing_support::protocol::SavedBoard(tall);
    std::vector<std::string> script = {Advance(0.3), kState};
    for (int i = 0; i < 15; ++i) {
        script.push_back(Key("Down"));  // the first focuses the top row, then 14 rows down
    }
    script.push_back(Advance(0.5));
    script.push_back(kState);
    const auto r = Run(script, prefs);
    ASSERT_EQ(r.size(), script.size());
    ExpectAllOk(r);
    const Json& before = State(r[1]);
    const Json& after = State(r.back());
    // The first of the 15 Downs focuses tile 0 and the other 14 move one row of nine each, ending
    // at 126.
    ASSERT_EQ(after["focus"], 14 * 9) << "the last row's first tile";
    constexpr double kViewBottom = 780.0;  // the board's view ends above the bottom bar
    EXPECT_GT(before["board"][14 * 9]["y"].get<double>(), kViewBottom) << "out of view at first";
    EXPECT_LT(after["board"][14 * 9]["y"].get<double>(), kViewBottom) << "scrolled into view";
    // The top tile moved up as well, so the board itself scrolled; y grows downwards.
    EXPECT_LT(after["board"][0]["y"].get<double>(), before["board"][0]["y"].get<double>());
}

// A refused command still gets its own reply and doesn't end the run: Run expects a zero exit
// status and four replies here too. The last two commands are malformed, one with "mods" as a
// string instead of a list and one with no key, and only their refusal is checked, not the
// wording.
TEST_F(KeyboardProtocol, UnknownKeysAndModsAreRefusedByName) {
    const auto r = Run({Key("Nope"), Key("A", {"alt"}), R"({"cmd":"key","key":"A","mods":"ctrl"})",
                        R"({"cmd":"key"})"});
    ASSERT_EQ(r.size(), 4U);
    for (const Json& reply : r) {
        EXPECT_EQ(reply["ok"], false) << reply.dump();
    }
    EXPECT_NE(r[0]["error"].get<std::string>().find("unknown key \"Nope\""), std::string::npos);
    EXPECT_NE(r[1]["error"].get<std::string>().find("unknown mod \"alt\""), std::string::npos);
}

}  // namespace
