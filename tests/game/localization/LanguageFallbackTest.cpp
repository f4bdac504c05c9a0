/*
 * Tests how Res fills its language table when the files are damaged. The fixture copies the
 * English and Russian files into a temporary assets folder, the tests edit or remove the copies,
 * and Start launches a new engine on that folder for a given device language. Results are read in
 * three ways: the text a Localize label shows, the entries of Res::lang(), and the captured log.
 * English stands in for whatever another language lacks, while gaps in the English file itself are
 * errors and stay empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/localization/Localize.h"
#include "game/localization/Res.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using engine::LogLevel;
using engine::SystemLanguage;
using numbers::Languages;

// Binary mode keeps the bytes as they are, so the UTF-8 text is compared and rewritten unchanged.
// A file that cannot be opened gives an empty string.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads from the real assets folder and not from the temporary copy, so expected texts stay valid
// however a test spoils its copy.
Json Shipped(const char* key) {
    return Json::parse(ReadText(fs::path(NUMBERS_ASSETS_DIR) / "StreamingAssets" / "lang" /
                                (key + std::string(".json"))));
}

// Counts how often Res announces a language; final total and timing tell whether a table was
// available at all.
struct CountingListener final : numbers::Res::ILanguages {
    int calls = 0;
    void onChangeLanguage() override { ++calls; }
};

// An assets folder holding copies of the shipped language files, to be cut about, and a game
// started on it.
class LanguageFallback : public ::testing::Test {
  protected:
    LanguageFallback() {
        fs::create_directories(Lang());
        fs::copy_file(fs::path(NUMBERS_ASSETS_DIR) / "StreamingAssets" / "lang" / "enus.json",
                      File("enus"));
        fs::copy_file(fs::path(NUMBERS_ASSETS_DIR) / "StreamingAssets" / "lang" / "ruru.json",
                      File("ruru"));
    }
    // The static pointer refers to a member of this fixture and would dangle in the next test if
    // it were left set.
    ~LanguageFallback() override { numbers::Res::interfaceLanguages = nullptr; }

    fs::path Lang() const { return dir_.path() / "StreamingAssets" / "lang"; }
    fs::path File(const char* key) const { return Lang() / (key + std::string(".json")); }

    // Parses the copy, lets the caller change it in memory and writes it back. The file must still
    // be valid JSON, so files broken on purpose go through Write instead.
    void Edit(const char* key, const std::function<void(Json&)>& change) {
        Json file = Json::parse(ReadText(File(key)));
        change(file);
        Write(key, file.dump(1));
    }
    // Opening the stream truncates the old file, and the temporary closes at the end of the
    // statement, so a following Start reads the complete new text.
    void Write(const char* key, const std::string& text) { std::ofstream(File(key)) << text; }

    // Starts the game's language table on the folder, with the log captured from the start.
    void Start(SystemLanguage language) {
        engine::EngineConfig config;
        config.assetsDir = dir_.path();
        config.language = language;
        // The old capture and the old engine go first, so two engines never exist side by side
        // when a test calls Start repeatedly.
        log_.reset();
        host_.reset();
        host_ = std::make_unique<backends::HeadlessEngine>(config);
        log_ = std::make_unique<engine::LogCapture>();
        // The listener and the capture must be in place before Res is added, because loading the
        // table is what logs the complaints and calls the listener.
        numbers::Res::interfaceLanguages = &listener_;
        host_->world().CreateObject("Res").AddComponent<numbers::Res>();
    }

    // What a label naming `textID` shows once it is on screen.
    std::string Shown(const std::string& textID) {
        engine::GameObject& label = host_->world().CreateObject("Label");
        // The label stays inactive until its textID is set. Activating it afterwards makes
        // Localize look up the right text, as for a label that comes on screen.
        label.SetActive(false);
        auto& text = label.AddComponent<engine::Text>();
        label.AddComponent<numbers::Localize>().textID = textID;
        label.SetActive(true);
        return text.text;
    }

    bool Logged(LogLevel level, const std::string& fragment) const {
        return log_->Contains(level, fragment);
    }
    // Warnings and errors together, for tests that expect neither.
    std::size_t Complaints() const {
        return log_->Count(LogLevel::Warning) + log_->Count(LogLevel::Error);
    }
    std::string LogText() const {
        std::string all;
        for (const auto& line : log_->Lines()) {
            all += std::string(engine::LogLevelName(line.level)) + ": " + line.text + "\n";
        }
        return all;
    }

    const Json english_ = Shipped("enus");
    const Json russian_ = Shipped("ruru");
    CountingListener listener_;

  private:
    // Declared before the engine so that it is destroyed after it; the folder still exists while
    // the engine shuts down.
    testing_support::TempDir dir_;
    std::unique_ptr<backends::HeadlessEngine> host_;
    std::unique_ptr<engine::LogCapture> log_;
};

std::string Text(const Json& file, const char* field) {
    return file[field].get<std::string>();
}
std::string Entry(const Json& file, const char* list, std::size_t index) {
    return file[list][index].get<std::string>();
}

TEST_F(LanguageFallback, TheShippedFilesLoadWithoutAComplaint) {
    for (const auto language : {SystemLanguage::English, SystemLanguage::Russian}) {
        Start(language);
        EXPECT_EQ(Complaints(), 0U) << LogText();
        // One announcement per start. The count is reset below because the listener lives through
        // both rounds.
        EXPECT_EQ(listener_.calls, 1);
        listener_.calls = 0;
    }
}

TEST_F(LanguageFallback, WhatTheChosenFileLacksTheEnglishTextFills) {
    struct Case {
        const char* what;
        std::function<void(Json&)> cut;
        std::function<std::string()> shown;
        std::string expected;
        const char* logged;
    };
    // Builds a reader for one entry of a list named by member pointer. The inner lambda copies
    // both arguments and calls Res::lang() only when run, so it sees the table loaded by the later
    // Start.
    const auto entry = [](std::vector<std::string> Languages::*list, std::size_t index) {
        return [=] { return Languages::Entry(numbers::Res::lang().*list, index); };
    };
    // Each case pairs a cut with a way to read the result, the English text expected there and a
    // part of the warning. A gap and a value of the wrong kind both fall back, but the log words
    // them differently.
    const Case cases[] = {
        {"a missing field", [](Json& f) { f.erase("MovesOver"); },
         [&] { return Shown("MovesOver"); }, Text(english_, "MovesOver"),
         "Language file /lang/ruru.json lacks MovesOver: the English text"},
        {"an empty field", [](Json& f) { f["Undo"] = ""; }, [&] { return Shown("Undo"); },
         Text(english_, "Undo"), "lacks Undo:"},
        {"a field of the wrong kind", [](Json& f) { f["Tip"] = 5; }, [&] { return Shown("Tip"); },
         Text(english_, "Tip"), "Language file /lang/ruru.json: Tip: not a string"},
        {"a short indexed list", [](Json& f) { f["Tutorial"].get_ref<Json::array_t&>().resize(5); },
         entry(&Languages::Tutorial, 7), Entry(english_, "Tutorial", 7),
         "lacks Tutorial[5], Tutorial[6], Tutorial[7]:"},
        {"an empty entry of an indexed list", [](Json& f) { f["Confirmation"][3] = ""; },
         entry(&Languages::Confirmation, 3), Entry(english_, "Confirmation", 3),
         "lacks Confirmation[3]:"},
        {"an entry of the wrong kind", [](Json& f) { f["Denial"][1] = 7; },
         entry(&Languages::Denial, 1), Entry(english_, "Denial", 1), "Denial[1]: not a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the shipped file again.
        Write("ruru", russian_.dump(1));
        Edit("ruru", c.cut);
        Start(SystemLanguage::Russian);
        EXPECT_EQ(c.shown(), c.expected);
        EXPECT_TRUE(Logged(LogLevel::Warning, c.logged)) << LogText();
        // The rest of the file keeps its own language.
        EXPECT_EQ(Shown("Restart"), Text(russian_, "Restart"));
        // Entry 4 is the last one kept when the list is cut to five, so it proves that a short
        // list is filled up entry by entry and not replaced as a whole.
        EXPECT_EQ(Languages::Entry(numbers::Res::lang().Tutorial, 4),
                  Entry(russian_, "Tutorial", 4));
    }
}

TEST_F(LanguageFallback, AMissingOrBrokenChosenFileGivesTheEnglishTable) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* logged;
    };
    // Kept in memory because the cases delete or overwrite the file; each round restores it from
    // here before spoiling it again.
    const std::string text = ReadText(File("ruru"));
    const Case cases[] = {
        {"missing", [&] { fs::remove(File("ruru")); },
         "Streaming asset not found: /lang/ruru.json"},
        {"cut short", [&] { Write("ruru", text.substr(0, text.size() / 2)); },
         "Language file /lang/ruru.json could not be read: malformed JSON"},
        {"not an object", [&] { Write("ruru", R"(["Заново"])"); },
         "Language file /lang/ruru.json could not be read: not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("ruru", text);
        c.spoil();
        // Reset for each case, so the check at the end of the loop means one announcement for this
        // start, even though the table came from the fallback.
        listener_.calls = 0;
        Start(SystemLanguage::Russian);
        EXPECT_TRUE(Logged(LogLevel::Error, c.logged)) << LogText();
        EXPECT_TRUE(Logged(LogLevel::Warning, "The English texts stand in for /lang/ruru.json"));
        EXPECT_EQ(Shown("Restart"), Text(english_, "Restart"));
        EXPECT_EQ(Languages::Entry(numbers::Res::lang().Tutorial, 7),
                  Entry(english_, "Tutorial", 7));
        EXPECT_EQ(listener_.calls, 1);
    }
}

TEST_F(LanguageFallback, ABrokenEnglishFileIsAnErrorAtStartAndNothingWorse) {
    const std::string text = ReadText(File("enus"));

    // On an English device nothing can stand in: empty labels, and the reason in the log.
    fs::remove(File("enus"));
    Start(SystemLanguage::English);
    EXPECT_TRUE(Logged(LogLevel::Error, "Streaming asset not found: /lang/enus.json"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Without /lang/enus.json no text stands in"));
    EXPECT_EQ(Shown("Restart"), "");
    EXPECT_EQ(Languages::Entry(numbers::Res::lang().Confirmation, 3), "");
    // With no table from any file there is nothing to announce, so the listener is not called.
    EXPECT_EQ(listener_.calls, 0);

    // An object that breaks off after its key: the file is found this time but cannot be parsed,
    // and the outcome is the same empty label.
    Write("enus", "{\"Restart\": ");
    Start(SystemLanguage::English);
    EXPECT_TRUE(
        Logged(LogLevel::Error, "Language file /lang/enus.json could not be read: malformed JSON"));
    EXPECT_EQ(Shown("Restart"), "");

    // A Russian device still has its own file, whole.
    Start(SystemLanguage::Russian);
    EXPECT_TRUE(Logged(LogLevel::Error, "Language file /lang/enus.json could not be read"));
    EXPECT_EQ(Shown("Restart"), Text(russian_, "Restart"));
    // Still the total since the test began: the two English starts added nothing, and this Russian
    // start added one.
    EXPECT_EQ(listener_.calls, 1);
    // ...and what it lacks then stays empty, by name in the log.
    Edit("ruru", [](Json& f) { f.erase("MovesOver"); });
    Start(SystemLanguage::Russian);
    EXPECT_TRUE(Logged(LogLevel::Error,
                       "Language file /lang/ruru.json lacks MovesOver: these texts stay empty"));
    EXPECT_EQ(Shown("MovesOver"), "");
    EXPECT_EQ(Shown("Undo"), Text(russian_, "Undo"));

    // What the English file lacks is an error on any device, since every language leans on it.
    Write("enus", text);
    // Removes one plain field and the last entry of an indexed list. Entries 0 to 6 keep their
    // places, so the log names only Tutorial[7], and it joins both gaps in one message.
    Edit("enus", [](Json& f) {
        f.erase("MovesOver");
        f["Tutorial"].erase(7);
    });
    for (const auto language : {SystemLanguage::English, SystemLanguage::Russian}) {
        Start(language);
        EXPECT_TRUE(Logged(LogLevel::Error,
                           "Language file /lang/enus.json lacks MovesOver, Tutorial[7]: these "
                           "texts stay empty"))
            << LogText();
    }
    Start(SystemLanguage::English);
    // The gap stays empty, but the rest of the English table is still used.
    EXPECT_EQ(Shown("MovesOver"), "");
    EXPECT_EQ(Shown("Restart"), Text(english_, "Restart"));
}

TEST_F(LanguageFallback, AListPickedAtRandomKeepsItsOwnEntriesAndNeverAnEmptyOne) {
    Edit("ruru", [](Json& f) {
        // The empty title is dropped and the one real title remains, so this list counts as usable
        // and is neither filled up nor reported.
        f["NotificationTitlesDaily"] = {"", "Новое поле ждёт"};
        // An empty list offers nothing to pick from, so it is the case where the whole English
        // list is taken over, with a warning.
        f["NotificationBodyDaily"] = Json::array();
    });
    Start(SystemLanguage::Russian);
    const Languages& lang = numbers::Res::lang();
    // An English reminder among Russian ones would read as a slip, so a shorter list stays short.
    EXPECT_EQ(lang.NotificationTitlesDaily, std::vector<std::string>{"Новое поле ждёт"});
    EXPECT_EQ(lang.NotificationBodyDaily,
              english_["NotificationBodyDaily"].get<std::vector<std::string>>());
    EXPECT_TRUE(Logged(LogLevel::Warning, "lacks NotificationBodyDaily:")) << LogText();
    EXPECT_FALSE(Logged(LogLevel::Warning, "NotificationTitlesDaily")) << LogText();
}

}  // namespace
