/*
 * Drives the settings panel by sending JSON commands to the program and reading the state it
 * reports. Each test builds a command list, passes it to Run and picks replies by position, since
 * reply i answers command i. A kState command between steps gives a snapshot, and tests compare
 * snapshots to see what the commands between them changed. Runs within one test share a data
 * folder, which is how a stored choice is seen to outlive a start.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ProtocolScript.h"
#include "support/TempDir.h"

// The settings panel as a player meets it through the headless program: the gear opens it,
// each row changes its stored key and what the game does at once, the choice of language
// holds at the next start, and the keyboard walks and closes it.

namespace {

using Json = nlohmann::json;

using testing_support::protocol::Advance;
using testing_support::protocol::kState;
using testing_support::protocol::Press;
using testing_support::protocol::Tap;

// The 7 and 3 at 2 and 3 clear; then so do the 5s at 1 and 4, across them.
const std::vector<int> kSettingsBoard = {2, 5, 7, 3, 5, 4, 7, 6, 8,  //
                                         3, 2, 5, 8, 7, 5, 4, 2, 9,  //
                                         8, 4, 2, 9, 8, 4, 1, 4, 7};

// "mods" is left out of the command when no modifier is held, so a plain key is sent as just its
// name.
std::string PanelKey(const std::string& name, const std::vector<std::string>& mods = {}) {
    Json command = {{"cmd", "key"}, {"key", name}};
    if (!mods.empty()) {
        command["mods"] = mods;
    }
    return command.dump();
}

class SettingsProtocol : public testing::Test {
  protected:
    // Each call is a separate launch on the fixture's folder. It checks that the exit status is 0,
    // that there is one reply for each command and that every reply says ok. These are EXPECTs, so
    // a short run still returns; callers assert the size before they index into the replies.
    std::vector<Json> Run(const std::vector<std::string>& commands,
                          const std::string& extraArguments = "") {
        const auto run =
            testing_support::protocol::RunScript(dir.path(), commands, Returning(), extraArguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.replies.size(), commands.size());
        for (const Json& reply : run.replies) {
            EXPECT_EQ(reply.value("ok", false), true) << reply.dump();
        }
        return run.replies;
    }
    // A returning player's store; a second run in the same folder keeps what the first stored
    // of its own, since these keys are only written when missing.
    Json Returning() const {
        Json prefs = {{"Tutorial", 1},
                      {"LevelsReload", 2},
                      {"LastGrid", testing_support::protocol::SavedBoard(kSettingsBoard)}};
        // Entries here are laid over the defaults, so a test can add a key or replace one of the
        // three above.
        for (const auto& [key, value] : extraPrefs.items()) {
            prefs[key] = value;
        }
        return prefs;
    }
    // Returns a reference into the reply, so the vector from Run must outlive it. The lookup is on
    // a const Json, which does not add a missing key, so pass it a reply that carries a state, as
    // those to kState do.
    static const Json& State(const Json& reply) { return reply["state"]; }

    // Starts as an empty object, so the loop in Returning adds nothing. A test that wants other
    // stored values sets it before its first Run, because later runs do not overwrite keys already
    // stored.
    Json extraPrefs = Json::object();
    testing_support::TempDir dir;
};

TEST_F(SettingsProtocol, TheGearOpensThePanelAndItsSwitchesSilenceTheGameAtOnce) {
    // The trailing numbers are reply positions, counted up to the end of their line. Adding or
    // removing a command shifts each later index used below, and the expected size of 30 with it.
    const auto r = Run({
        kState,  // 0
        Press("settings"),
        Advance(0.3),
        Tap(0),
        kState,  // 1-4
        Press("settings:sound"),
        Press("settings:vibration"),  // 5-6
        Press("settings:music"),
        kState,  // 7-8
        Press("settings:close"),
        Advance(0.3),
        kState,  // 9-11
        Tap(2),
        Tap(3),
        Advance(1.0),
        R"({"cmd":"app","event":"blur"})",
        R"({"cmd":"app","event":"focus"})",
        kState,  // 12-17
        Press("settings"),
        Advance(0.3),
        Press("settings:sound"),
        Press("settings:vibration"),
        Press("settings:music"),
        kState,  // 18-23
        Press("settings:close"),
        Advance(0.3),
        Tap(1),
        Tap(4),
        Advance(1.0),
        kState  // 24-29
    });
    ASSERT_EQ(r.size(), 30U);
    const Json& closed = State(r[0])["settings"];
    EXPECT_FALSE(closed["open"]);
    EXPECT_TRUE(State(r[0])["buttons"]["settings"]["visible"]) << "the gear is in the top bar";
    EXPECT_TRUE(closed["sound"]) << "a new store keeps today's behaviour";
    EXPECT_TRUE(closed["musicPlaying"]);

    const Json& open = State(r[4]);
    EXPECT_TRUE(open["settings"]["open"]);
    // The tap on cell 0 was sent while the panel was open, so the cell would be highlighted here
    // if the tap had gone through to the board.
    EXPECT_FALSE(open["board"][0]["highlighted"]) << "the tap stopped at the panel's shade";

    const Json& off = State(r[8]);
    for (const char* key : {"SettingsSound", "SettingsVibration", "SettingsMusic"}) {
        EXPECT_EQ(off["prefs"][key], 0) << key;
    }
    EXPECT_EQ(off["settings"]["shown"]["sound"], "Off") << "the row shows its new value";
    EXPECT_EQ(off["settings"]["shown"]["music"], "Off");
    EXPECT_FALSE(off["settings"]["musicPlaying"]) << "the music stopped with its switch";

    EXPECT_FALSE(State(r[11])["settings"]["open"]) << "the close row put the panel away";
    const Json& quiet = State(r[17]);
    // A cleared cell reads -1. Cells 2 and 3 hold 7 and 3, so the game still plays while it is
    // silent.
    EXPECT_EQ(quiet["board"][2]["value"], -1) << "the pair cleared";
    // The whole list is compared with the one taken at reply 8. Closing the panel, two taps, a
    // cleared pair and a blur and focus all lie between, and none may add an entry.
    EXPECT_EQ(quiet["sounds"], off["sounds"]) << "no tap or pair made a sound";
    EXPECT_EQ(quiet["haptics"], off["haptics"]) << "and no nudge";
    EXPECT_FALSE(quiet["settings"]["musicPlaying"]) << "coming back to the window keeps it quiet";

    const Json& on = State(r[23]);
    EXPECT_TRUE(on["settings"]["musicPlaying"]) << "the music is back as soon as it is on";
    // Five commands lie between the two snapshots, yet one sound is added: the music starting. The
    // presses on the panel's own rows are not in the list.
    EXPECT_EQ(on["sounds"].size(), quiet["sounds"].size() + 1);
    EXPECT_EQ(on["sounds"].back(), "Music");
    const Json& loud = State(r[29]);
    // The two 5s at 1 and 4 can pair because the cells between them, 2 and 3, were cleared earlier
    // in this run.
    EXPECT_EQ(loud["board"][1]["value"], -1);
    // More than one new entry is asked for, so a single sound after the switch came back on would
    // not be enough.
    EXPECT_GT(loud["sounds"].size(), on["sounds"].size() + 1) << "taps and the pair are heard";
    EXPECT_GT(loud["haptics"].size(), on["haptics"].size()) << "and nudge";
}

TEST_F(SettingsProtocol, TheLanguageSwitchesAtOnceHoldsAtTheNextStartAndGivesWayToLang) {
    // Each press on the row moves to the next choice: system, then en, then ru. The third run
    // below starts from ru, and one more press wraps round to system.
    const auto first = Run({kState, Press("settings"), Advance(0.3), Press("settings:language"),
                            kState, Press("settings:language"), kState});
    ASSERT_EQ(first.size(), 7U);
    EXPECT_EQ(State(first[0])["settings"]["language"], "system");
    EXPECT_EQ(State(first[4])["settings"]["language"], "en");
    EXPECT_EQ(State(first[4])["prefs"]["SettingsLanguage"], "en");
    EXPECT_EQ(State(first[4])["language"], "enus");
    const Json& russian = State(first[6]);
    EXPECT_EQ(russian["settings"]["language"], "ru");
    EXPECT_EQ(russian["language"], "ruru") << "the texts switched at once";
    EXPECT_EQ(russian["settings"]["shown"]["language"], "Русский");
    EXPECT_EQ(russian["settings"]["shown"]["sound"], "Вкл.") << "the panel's own texts follow";
    EXPECT_EQ(russian["level"]["text"], "Уровень 1") << "the top bar's level follows too";

    // No language is passed or stored by the test here, so "ruru" can come only from what the
    // first run left in the folder.
    const auto next = Run({kState});
    ASSERT_EQ(next.size(), 1U);
    EXPECT_EQ(State(next[0])["language"], "ruru") << "the stored choice holds at the next start";

    // The state keeps two values apart: settings.language is the stored choice, and language is
    // what the texts use in this run. With --lang they may differ, as ru and enus do in the first
    // reply.
    const auto told =
        Run({kState, Press("settings"), Advance(0.3), Press("settings:language"), kState},
            "--lang enus");
    ASSERT_EQ(told.size(), 5U);
    EXPECT_EQ(State(told[0])["language"], "enus") << "--lang wins for the run it starts";
    EXPECT_EQ(State(told[0])["settings"]["language"], "ru") << "and leaves the choice alone";
    EXPECT_EQ(State(told[4])["settings"]["language"], "system") << "a new choice is stored";
    EXPECT_EQ(State(told[4])["language"], "enus") << "for the next start, not this run";
}

TEST_F(SettingsProtocol, KeysOpenWalkChangeAndCloseThePanelAndReachNothingBehindIt) {
    std::vector<std::string> script;
    // Eight presses take replies 0 to 7, so the first kState is reply 8. The count depends on how
    // many controls come before the gear in the tab order.
    for (int i = 0; i < 8; ++i) {
        script.push_back(PanelKey("Tab"));  // restart ... daily, then the gear
    }
    script.insert(script.end(), {kState, PanelKey("Return"), Advance(0.3), PanelKey("Tab"), kState,
                                 PanelKey("Return"), PanelKey("Tab"), PanelKey("Tab"),
                                 PanelKey("Tab", {"shift"}), kState, PanelKey("A"),
                                 PanelKey("Right"), PanelKey("Escape"), Advance(0.3), kState});
    const auto r = Run(script);
    ASSERT_EQ(r.size(), 23U);
    // The explicit return type keeps this a reference into r; without it the lambda would copy the
    // state, and the references taken below would still bind but to copies.
    const auto at = [&](std::size_t index) -> const Json& { return State(r[index]); };
    const Json& gear = at(8);
    EXPECT_EQ(gear["focus"], "settings") << "Tab reaches the gear";
    const Json& first = at(12);
    EXPECT_TRUE(first["settings"]["open"]) << "Enter opened the panel";
    EXPECT_EQ(first["focus"], "settings:sound") << "Tab walks the panel's rows only";
    const Json& walked = at(17);
    EXPECT_FALSE(walked["settings"]["sound"]) << "Enter flipped the focused row";
    // From the sound row, two Tabs forward and one back end one row further on, at music.
    EXPECT_EQ(walked["focus"], "settings:music") << "Shift+Tab walks back";
    const Json& closed = at(22);
    EXPECT_FALSE(closed["settings"]["open"]) << "Escape closed it";
    EXPECT_EQ(closed["focus"], "settings") << "the focus went back to the gear";
    // The board starts with three rows of nine, so 27 means no cell was added.
    EXPECT_EQ(closed["cells"], 27) << "A did not add numbers behind the panel";
    EXPECT_FALSE(closed["settings"]["sound"]) << "Escape changed no setting";
}

TEST_F(SettingsProtocol, ValuesTheGameCannotUseReadAsTheirDefaultsAndSaySo) {
    // Must be set before Run, which writes these keys into the new store. The values cover a
    // number out of range, text where a number belongs, an unknown name, a scale between steps and
    // a negative switch.
    extraPrefs = {{"SettingsSound", 7},
                  {"SettingsMusic", "yes"},
                  {"SettingsLanguage", "klingon"},
                  {"SettingsUiScale", 130},
                  {"SettingsHighContrast", -1}};
    const auto r = Run({kState, Tap(0), kState});
    ASSERT_EQ(r.size(), 3U);
    const Json& settings = State(r[0])["settings"];
    EXPECT_TRUE(settings["sound"]);
    EXPECT_EQ(settings["language"], "system");
    // The stored 130 is not replaced by a fixed default: it moves to the closest allowed scale,
    // 125.
    EXPECT_EQ(settings["uiScale"], 125) << "the nearest step";
    EXPECT_FALSE(settings["highContrast"]);
    std::string log;
    // The log lines are joined so that one search finds a key whichever line names it.
    for (const Json& line : State(r[0])["log"]) {
        log += line["text"].get<std::string>() + "\n";
    }
    for (const char* key : {"SettingsSound", "SettingsMusic", "SettingsLanguage", "SettingsUiScale",
                            "SettingsHighContrast"}) {
        EXPECT_NE(log.find(key), std::string::npos) << key << " in\n" << log;
    }
    EXPECT_TRUE(settings["music"]) << "text where a switch belongs reads as its default";
    EXPECT_GT(State(r[2])["sounds"].size(), State(r[0])["sounds"].size())
        << "the game plays on with its sound on";
    // Counted in the state after the tap, when the sound setting has been needed again. The
    // comparison adds 1 for a line that names the quoted key and 0 for others, so a warning on
    // each read would push the total above 1.
    int soundWarnings = 0;
    for (const Json& line : State(r[2])["log"]) {
        soundWarnings +=
            line["text"].get<std::string>().find("\"SettingsSound\"") != std::string::npos;
    }
    EXPECT_EQ(soundWarnings, 1) << "said once, though every sound reads it";
}

}  // namespace
