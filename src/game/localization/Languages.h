#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/io/Json.h"

namespace numbers {

// The interface texts of one language, as the language file holds them. List entries are read
// by fixed indices.
struct Languages {
    std::string Restart;
    std::string Achievement;
    std::string Tip;
    std::string Bomb;
    std::string RemoveAll;
    std::string Undo;
    std::string StartAgain;
    std::string MovesOver;
    std::string BonusEnd;
    std::string WatchAdAndGetBonus;
    std::string ReloadLvlConfirm;
    std::string GridClearAlert;
    std::string CongratsLvlEnd;
    std::string WonBonus;
    // "{0}" (and "{1}") in these stand for the numbers or names the game puts in.
    std::string LevelNumber;
    std::string RewardAllBoosters;
    std::string RewardBooster;
    std::string NoVideoNow;
    std::string Statistics;
    std::string StatsLevelsWon;
    std::string StatsBestScore;
    std::string StatsLongestStreak;
    std::string StatsBoostersUsed;
    std::string StatsTimePlayed;
    std::string TimePlayedFormat;
    std::vector<std::string> Tutorial;
    std::vector<std::string> Confirmation;
    std::vector<std::string> Denial;
    std::string DailyRW;
    std::string Day;
    std::string PickUpTheReward;
    std::string Daily;
    std::vector<std::string> NotificationTitlesDaily;
    std::vector<std::string> NotificationBodyDaily;
    std::vector<std::string> NotificationDailyBonusTitles;
    std::vector<std::string> NotificationDailyBonusBodies;
    std::string AdvertisingPause;
    std::string Rewards;
    // The daily puzzle: its name, "Moves: {0}", "Streak: {0} · best {1}", the start-over
    // button, "Cleared in {0} moves!" and the line that says what to do.
    std::vector<std::string> DailyPuzzle;
    // The settings panel.
    std::string SettingsTitle;
    std::string SettingsSound;
    std::string SettingsMusic;
    std::string SettingsVibration;
    std::string SettingsLanguage;
    std::string SettingsLanguageSystem;
    std::string SettingsLanguageEnglish;
    std::string SettingsLanguageRussian;
    std::string SettingsHighContrast;
    std::string SettingsUiScale;
    std::string SettingsSolverHint;
    std::string SettingsOn;
    std::string SettingsOff;
    std::string SettingsClose;
    // The look-ahead hint's "no pairs": nothing clears the board by pairs alone from here.
    std::string NoClearingPairAdd;
    std::string NoClearingPairRestart;

    // The text field of that exact name; empty for a list field or an unknown name.
    std::string GetTextById(std::string_view id) const;
    // An entry of the list field of that exact name; empty for a text field, an unknown name
    // or an index past the end.
    std::string GetEntryById(std::string_view id, std::size_t index) const;
    // A list entry, or empty past the end (a short language file must not crash a dialog).
    static const std::string& Entry(const std::vector<std::string>& list, std::size_t index);

    // How many entries a list needs for the fixed indices the game reads in it; zero for a list
    // the game picks from at random (the notifications), which needs only one.
    static constexpr std::size_t IndexedEntries(std::string_view list) {
        if (list == "Tutorial") {
            return 8;  // 0 to 6 the lessons, 7 the first real level
        }
        if (list == "Confirmation") {
            return 11;
        }
        if (list == "Denial") {
            return 2;
        }
        if (list == "DailyPuzzle") {
            return 6;
        }
        return 0;
    }

    static constexpr auto JsonFields() {
        using L = Languages;
        return std::tuple{
            engine::JsonField("Restart", &L::Restart),
            engine::JsonField("Achievement", &L::Achievement),
            engine::JsonField("Tip", &L::Tip),
            engine::JsonField("Bomb", &L::Bomb),
            engine::JsonField("RemoveAll", &L::RemoveAll),
            engine::JsonField("Undo", &L::Undo),
            engine::JsonField("StartAgain", &L::StartAgain),
            engine::JsonField("MovesOver", &L::MovesOver),
            engine::JsonField("BonusEnd", &L::BonusEnd),
            engine::JsonField("WatchAdAndGetBonus", &L::WatchAdAndGetBonus),
            engine::JsonField("ReloadLvlConfirm", &L::ReloadLvlConfirm),
            engine::JsonField("GridClearAlert", &L::GridClearAlert),
            engine::JsonField("CongratsLvlEnd", &L::CongratsLvlEnd),
            engine::JsonField("WonBonus", &L::WonBonus),
            engine::JsonField("LevelNumber", &L::LevelNumber),
            engine::JsonField("RewardAllBoosters", &L::RewardAllBoosters),
            engine::JsonField("RewardBooster", &L::RewardBooster),
            engine::JsonField("NoVideoNow", &L::NoVideoNow),
            engine::JsonField("Statistics", &L::Statistics),
            engine::JsonField("StatsLevelsWon", &L::StatsLevelsWon),
            engine::JsonField("StatsBestScore", &L::StatsBestScore),
            engine::JsonField("StatsLongestStreak", &L::StatsLongestStreak),
            engine::JsonField("StatsBoostersUsed", &L::StatsBoostersUsed),
            engine::JsonField("StatsTimePlayed", &L::StatsTimePlayed),
            engine::JsonField("TimePlayedFormat", &L::TimePlayedFormat),
            engine::JsonField("Tutorial", &L::Tutorial),
            engine::JsonField("Confirmation", &L::Confirmation),
            engine::JsonField("Denial", &L::Denial),
            engine::JsonField("DailyRW", &L::DailyRW),
            engine::JsonField("Day", &L::Day),
            engine::JsonField("PickUpTheReward", &L::PickUpTheReward),
            engine::JsonField("Daily", &L::Daily),
            engine::JsonField("NotificationTitlesDaily", &L::NotificationTitlesDaily),
            engine::JsonField("NotificationBodyDaily", &L::NotificationBodyDaily),
            engine::JsonField("NotificationDailyBonusTitles", &L::NotificationDailyBonusTitles),
            engine::JsonField("NotificationDailyBonusBodies", &L::NotificationDailyBonusBodies),
            engine::JsonField("AdvertisingPause", &L::AdvertisingPause),
            engine::JsonField("Rewards", &L::Rewards),
            engine::JsonField("DailyPuzzle", &L::DailyPuzzle),
            engine::JsonField("SettingsTitle", &L::SettingsTitle),
            engine::JsonField("SettingsSound", &L::SettingsSound),
            engine::JsonField("SettingsMusic", &L::SettingsMusic),
            engine::JsonField("SettingsVibration", &L::SettingsVibration),
            engine::JsonField("SettingsLanguage", &L::SettingsLanguage),
            engine::JsonField("SettingsLanguageSystem", &L::SettingsLanguageSystem),
            engine::JsonField("SettingsLanguageEnglish", &L::SettingsLanguageEnglish),
            engine::JsonField("SettingsLanguageRussian", &L::SettingsLanguageRussian),
            engine::JsonField("SettingsHighContrast", &L::SettingsHighContrast),
            engine::JsonField("SettingsUiScale", &L::SettingsUiScale),
            engine::JsonField("SettingsSolverHint", &L::SettingsSolverHint),
            engine::JsonField("SettingsOn", &L::SettingsOn),
            engine::JsonField("SettingsOff", &L::SettingsOff),
            engine::JsonField("SettingsClose", &L::SettingsClose),
            engine::JsonField("NoClearingPairAdd", &L::NoClearingPairAdd),
            engine::JsonField("NoClearingPairRestart", &L::NoClearingPairRestart)};
    }
};

}  // namespace numbers
