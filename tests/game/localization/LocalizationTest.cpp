/*
 * Each test boots a headless engine for one system language, adds a Res component to its world and
 * reads the loaded texts back through the static Res::lang(). The component has to be in place
 * before a text is asked for, and a new engine is built for each language. The texts come from the
 * real asset files, so an edit to those files can fail these tests as well as an edit to the code.
 */
#include <gtest/gtest.h>

#include "backends/headless/HeadlessEngine.h"
#include "engine/ui/Text.h"
#include "game/localization/Localize.h"
#include "game/localization/Res.h"

namespace {

engine::EngineConfig Shipped(engine::SystemLanguage language) {
    engine::EngineConfig config;
    config.assetsDir = NUMBERS_ASSETS_DIR;
    config.language = language;
    return config;
}

TEST(Localization, TheDeviceLanguagePicksTheFile) {
    using engine::SystemLanguage;
    struct Case {
        SystemLanguage language;
        const char* file;
    };
    // Three languages share "ruru"; German and Unknown show that a language with no entry of its
    // own falls back to "enus".
    for (const Case c :
         {Case{SystemLanguage::Russian, "ruru"}, Case{SystemLanguage::Ukrainian, "ruru"},
          Case{SystemLanguage::Belarusian, "ruru"}, Case{SystemLanguage::English, "enus"},
          Case{SystemLanguage::German, "enus"}, Case{SystemLanguage::Unknown, "enus"}}) {
        backends::HeadlessEngine host(Shipped(c.language));
        auto& res = host.world().CreateObject("Res").AddComponent<numbers::Res>();
        EXPECT_EQ(res.nameLanguagesFile, c.file);
        // The name alone would not show that the file was read; a filled field does.
        EXPECT_FALSE(numbers::Res::lang().Restart.empty());
    }
}

TEST(Localization, BothFilesFillEveryFieldAndTheIndexedEntries) {
    for (const auto language : {engine::SystemLanguage::English, engine::SystemLanguage::Russian}) {
        backends::HeadlessEngine host(Shipped(language));
        host.world().CreateObject("Res").AddComponent<numbers::Res>();
        const numbers::Languages& lang = numbers::Res::lang();
        for (const std::string& key : numbers::Res::GetLanguageKey()) {
            // GetTextById gives "" for a list, so list keys are skipped here or they would fail
            // the check. A new list key has to be named in this condition too.
            const bool isList = key == "Tutorial" || key == "Confirmation" || key == "Denial" ||
                                key == "DailyPuzzle" || key.starts_with("Notification");
            if (!isList) {
                EXPECT_FALSE(lang.GetTextById(key).empty()) << key;
            }
        }
        // These are lower bounds, so a file may hold more entries than asked for.
        EXPECT_GE(lang.Tutorial.size(), 8U);
        EXPECT_GE(lang.Confirmation.size(), 11U);
        EXPECT_GE(lang.Denial.size(), 2U);
        EXPECT_GE(lang.DailyPuzzle.size(), numbers::Languages::IndexedEntries("DailyPuzzle"));
    }
}

TEST(Localization, LookupsByNameAreExactAndListsGiveNoText) {
    backends::HeadlessEngine host(Shipped(engine::SystemLanguage::English));
    host.world().CreateObject("Res").AddComponent<numbers::Res>();
    const numbers::Languages& lang = numbers::Res::lang();
    EXPECT_EQ(lang.GetTextById("Restart"), lang.Restart);
    EXPECT_EQ(lang.GetTextById("restart"), "");
    EXPECT_EQ(lang.GetTextById("Tutorial"), "");
    EXPECT_EQ(lang.GetTextById("NoClearingPairRestart"), lang.NoClearingPairRestart);
    // Without this, the line above would also pass if both sides were empty.
    EXPECT_NE(lang.NoClearingPairRestart, "");
    EXPECT_EQ(numbers::Res::GetLanguageKey().size(), 55U);
    const auto keys = numbers::StaticRes::GetLanguageKey();
    ASSERT_EQ(keys.size(), 56U);
    EXPECT_EQ(keys.front(), "SearchID");
    EXPECT_EQ(numbers::StaticRes::GetTextByKey("Undo"), lang.Undo);
    EXPECT_EQ(numbers::Languages::Entry(lang.Denial, 99), "");
    EXPECT_EQ(lang.GetEntryById("Confirmation", 10), lang.Confirmation[10]);
    // Index 10 is the last of eleven English entries. A twelfth would fail this line, though the
    // size check in the test before would still pass.
    EXPECT_EQ(lang.GetEntryById("Confirmation", 11), "");
    EXPECT_EQ(lang.GetEntryById("Restart", 0), "") << "a text field has no entries";
}

TEST(Localization, ALabelFillsItselfWhenItFirstBecomesActive) {
    backends::HeadlessEngine host(Shipped(engine::SystemLanguage::English));
    host.world().CreateObject("Res").AddComponent<numbers::Res>();
    engine::GameObject& label = host.world().CreateObject("Label");
    // The object is switched off before its components are added, so textID is set by the time
    // Localize first becomes active.
    label.SetActive(false);
    auto& text = label.AddComponent<engine::Text>();
    label.AddComponent<numbers::Localize>().textID = "Bomb";
    EXPECT_EQ(text.text, "");
    label.SetActive(true);
    EXPECT_EQ(text.text, numbers::Res::lang().Bomb);

    engine::GameObject& entryLabel = host.world().CreateObject("EntryLabel");
    entryLabel.SetActive(false);
    auto& entryText = entryLabel.AddComponent<engine::Text>();
    auto& entry = entryLabel.AddComponent<numbers::Localize>();
    entry.textID = "Confirmation";
    // "Confirmation" names a list, which has no text of its own, so entry picks the one to show.
    entry.entry = 10;
    entryLabel.SetActive(true);
    EXPECT_EQ(entryText.text, numbers::Res::lang().Confirmation[10]);
}

}  // namespace
