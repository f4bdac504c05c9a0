/*
 * Checks the state report that scripts read, by two routes. The StateProtocol tests write a script
 * and optional settings to a folder, run the headless program on them and collect the states from
 * its replies. The StateReportScene tests open dialogs on a scene in process and build the report
 * themselves. Several checks read the state straight after a button press, with no time advanced,
 * because a dialog has to stop counting as shown when it is answered and not when its closing
 * ends.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/automation/StateReport.h"
#include "game/alerts/Alerts.h"
#include "support/GameSceneFixture.h"
#include "support/ProtocolScript.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

// What a script reads of the boosters, the dialogs and the language. Expected texts come from the
// game's own language files, so the check is that a script sees what the player reads.

namespace {

using Json = nlohmann::json;

// Exceptions are switched off, so a file that is absent or malformed gives a discarded value,
// which a caller can tell by is_object() being false.
Json LanguageFile(const std::string& language) {
    std::ifstream file(std::string(NUMBERS_ASSETS_DIR) + "/StreamingAssets/lang/" + language +
                       ".json");
    return Json::parse(file, nullptr, false);
}

using testing_support::protocol::Advance;
using testing_support::protocol::kState;
using testing_support::protocol::Press;

// Turns a list of commands into the list of states the program reported. The indexes in the tests
// count the state commands, not all commands: five commands with three state requests give
// states[0] to states[2].
class StateProtocol : public testing::Test {
  protected:
    // A returning player whose saved board is one row, 1 and 9: one pair wins the level.
    static Json OnePairLeft() {
        // No booster counts are stored here, so a test that needs some adds them to the copy it
        // gets.
        return {{"Tutorial", 1},
                {"LevelsReload", 2},
                {"LastGrid", testing_support::protocol::SavedBoard({1, 9})}};
    }

    // The state of every reply that carries one, in order.
    std::vector<Json> States(const std::vector<std::string>& commands, const Json& prefs,
                             const std::string& language = "enus") {
        {
            // The inner block closes the script before the program starts. Without it, the last
            // lines could still be in the stream's buffer.
            std::ofstream script(dir.path() / "script.jsonl");
            for (const auto& c : commands) {
                script << c << '\n';
            }
        }
        // The fixed seed and clock keep the random choices and the date the same from run to run.
        std::string args = "--headless --seed 3 --now 2026-12-23T10:00:00 --lang " + language +
                           " --data-dir " + (dir.path() / "data").string() + " --script " +
                           (dir.path() / "script.jsonl").string();
        // Null settings leave the option out altogether, which is how a test asks for a player
        // with nothing stored.
        if (!prefs.is_null()) {
            std::ofstream(dir.path() / "prefs.json") << prefs.dump();
            args += " --prefs " + (dir.path() / "prefs.json").string();
        }
        const auto run = testing_support::RunNumbers(args, false);
        EXPECT_EQ(run.status, 0);
        std::vector<Json> states;
        std::size_t replies = 0;
        std::istringstream lines(run.output);
        // Each printed line counts as one reply, and the total must equal the number of commands.
        for (std::string line; std::getline(lines, line); ++replies) {
            const Json reply = Json::parse(line, nullptr, false);
            EXPECT_EQ(reply.value("ok", false), true) << line;
            // Replies to presses, taps and advances carry no state and are passed over after their
            // ok has been checked.
            if (reply.contains("state")) {
                states.push_back(reply["state"]);
            }
        }
        EXPECT_EQ(replies, commands.size());
        return states;
    }

    // Made anew for each test. A second States call within a test overwrites the script and the
    // settings but uses the same data folder again.
    testing_support::TempDir dir;
};

// `expected` holds count and active flag in the order of `names` and must have four entries, since
// it is indexed without a size check. A failed ASSERT here leaves this helper, not the test that
// called it.
void ExpectBoosters(const Json& state, const std::vector<std::pair<int, bool>>& expected,
                    const std::string& when) {
    const std::array<const char*, 4> names = {"Tip", "Bomb", "Clear", "Undo"};
    ASSERT_EQ(state["boosters"].size(), 4U) << when;
    for (std::size_t i = 0; i < 4; ++i) {
        const Json& booster = state["boosters"][names[i]];
        EXPECT_EQ(booster["count"], expected[i].first) << when << ": " << names[i];
        EXPECT_EQ(booster["active"], expected[i].second) << when << ": " << names[i];
    }
}

TEST_F(StateProtocol, AFreshRunHasFourEmptyBoostersNoneSelected) {
    // Json() is null, so this run starts without a settings file.
    const auto states = States({kState}, Json());
    ASSERT_EQ(states.size(), 1U);
    ExpectBoosters(states[0], {{0, false}, {0, false}, {0, false}, {0, false}}, "fresh");
}

TEST_F(StateProtocol, StoredCountsShowAndAPressSelectsOnlyThatBooster) {
    Json prefs = OnePairLeft();
    prefs["BonusBomb"] = 2;
    prefs["BonusClear"] = 1;
    // Clear is pressed while the bomb is still selected, so the third state shows the selection
    // moving and not two boosters active. Neither press changes a count.
    const auto states = States({kState, Press("bomb"), kState, Press("clear"), kState}, prefs);
    ASSERT_EQ(states.size(), 3U);
    ExpectBoosters(states[0], {{0, false}, {2, false}, {1, false}, {0, false}}, "at start");
    ExpectBoosters(states[1], {{0, false}, {2, true}, {1, false}, {0, false}}, "bomb pressed");
    ExpectBoosters(states[2], {{0, false}, {2, false}, {1, true}, {0, false}}, "clear pressed");
}

// The restart question, in each language: the texts the player reads, and a panel that stops
// reporting itself as asking the moment it is answered, not once it has faded.
TEST_F(StateProtocol, TheRestartQuestionReportsItsTextsInTheLanguageInUse) {
    const Json english = LanguageFile("enus");
    for (const std::string language : {"enus", "ruru"}) {
        SCOPED_TRACE(language);
        const Json texts = LanguageFile(language);
        ASSERT_TRUE(texts.is_object());
        // The four states are: before the question, with it open, straight after the answer, and
        // half a second later.
        const auto states = States({kState, Press("restart"), Advance(0.3), kState, Press("no"),
                                    kState, Advance(0.5), kState},
                                   OnePairLeft(), language);
        ASSERT_EQ(states.size(), 4U);
        EXPECT_EQ(states[0]["language"], language);
        EXPECT_FALSE(states[0]["alerts"]["yesno"]["shown"]);

        const Json& asking = states[1]["alerts"]["yesno"];
        EXPECT_TRUE(asking["shown"]);
        EXPECT_EQ(asking["main"], texts["ReloadLvlConfirm"]);
        EXPECT_EQ(asking["mini"], texts["GridClearAlert"]);
        // Both keys hold lists of wordings, and the dialog uses one fixed entry of each: the
        // eighth for yes and the second for no.
        EXPECT_EQ(asking["yes"], texts["Confirmation"][7]);
        EXPECT_EQ(asking["no"], texts["Denial"][1]);
        EXPECT_TRUE(asking["yesInteractable"]);
        EXPECT_FALSE(states[1]["alerts"]["message"]["shown"]) << "one dialog at a time";
        // English is skipped because its text would be compared with itself. For the other
        // language this catches a file that merely repeats the English wording.
        if (language != "enus") {
            EXPECT_NE(asking["main"], english["ReloadLvlConfirm"]) << "not the English text";
        }

        EXPECT_FALSE(states[2]["alerts"]["yesno"]["shown"]) << "closing is not shown";
        EXPECT_FALSE(states[3]["alerts"]["yesno"]["shown"]);
        EXPECT_EQ(states[3]["cells"], 2) << "no kept the board";
    }
}

TEST_F(StateProtocol, TheWonLevelMessageReportsWhatItShowsUntilItIsAnswered) {
    const Json texts = LanguageFile("enus");
    // The taps on 0 and 1 join 1 and 9, which add up to ten and are the whole board. The 1.5
    // seconds let the win play out before the message is read.
    const auto states =
        States({kState, R"({"cmd":"tap","index":0})", R"({"cmd":"tap","index":1})", Advance(1.5),
                kState, Press("message"), kState, Advance(1.0), kState},
               OnePairLeft());
    ASSERT_EQ(states.size(), 4U);
    EXPECT_FALSE(states[0]["alerts"]["message"]["shown"]);

    const Json& won = states[1]["alerts"]["message"];
    EXPECT_TRUE(won["shown"]);
    EXPECT_EQ(won["text"], texts["CongratsLvlEnd"]);
    EXPECT_EQ(won["button"], texts["StartAgain"]);
    EXPECT_EQ(won["image"], "") << "the won-level message names no picture";
    EXPECT_FALSE(states[1]["alerts"]["yesno"]["shown"]);
    // The saved player had none of the four, so one of each is exactly the gain from the win.
    ExpectBoosters(states[1], {{1, false}, {1, false}, {1, false}, {1, false}},
                   "one more of each for the win");

    EXPECT_FALSE(states[2]["alerts"]["message"]["shown"]) << "closing is not shown";
    EXPECT_FALSE(states[3]["alerts"]["message"]["shown"]);
    // Three rows of nine, in place of the two cells the level began with.
    EXPECT_EQ(states[3]["cells"], 27) << "the next board was dealt";
}

// Dialogs no protocol flow opens yet (a message with a picture, an offer whose yes button is
// off), called straight on the scene and read through the same report.
class StateReportScene : public testing_support::GameSceneFixture {
  protected:
    numbers::Alerts& alerts() { return *numbers::Alerts::AlertCall(); }
    // The report is built again on each call and returned by value, so a result does not follow
    // later changes in the scene.
    nlohmann::ordered_json Reported() { return app::StateReport(*host)["alerts"]; }
};

TEST_F(StateReportScene, APictureIsReportedOnlyWhileTheMessageShowsOne) {
    Launch();
    alerts().CallWithText("chest", nullptr, "With a picture", "OK", false);
    host->Advance(0.5);
    EXPECT_TRUE(Reported()["message"]["shown"]);
    EXPECT_EQ(Reported()["message"]["image"], "chest");
    EXPECT_EQ(Reported()["message"]["text"], "With a picture");
    EXPECT_EQ(Reported()["message"]["button"], "OK");
    // The first message is answered and given time to close before the second is opened.
    TapButton(*alerts().buttonText);
    host->Advance(0.5);

    // An empty picture name after "chest" shows that the report does not keep the picture of the
    // message before.
    alerts().CallWithText("", nullptr, "No picture", "Fine", false);
    host->Advance(0.5);
    EXPECT_EQ(Reported()["message"]["image"], "");
    EXPECT_EQ(Reported()["message"]["button"], "Fine");
}

TEST_F(StateReportScene, AYesButtonTheCallerSwitchedOffIsReportedOff) {
    Launch();
    const auto data =
        alerts().CallYesNoAlert(nullptr, nullptr, "Main", "", "", "Mini", "No", "Yes");
    ASSERT_NE(data.Yes(), nullptr);
    // The button is switched off after the dialog has been opened, and the half second that
    // follows must not switch it on again.
    data.Yes()->set_interactable(false);
    host->Advance(0.5);
    // A copy, because a reference into the temporary report would dangle after this statement.
    const auto asking = Reported()["yesno"];
    EXPECT_TRUE(asking["shown"]);
    EXPECT_EQ(asking["main"], "Main");
    EXPECT_EQ(asking["mini"], "Mini");
    EXPECT_EQ(asking["yes"], "Yes");
    EXPECT_EQ(asking["no"], "No");
    EXPECT_FALSE(asking["yesInteractable"]);
}

}  // namespace
