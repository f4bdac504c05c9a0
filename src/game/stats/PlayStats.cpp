/*
 * Serves the player's figures without holding any of its own: levels won, the best score and the
 * current streak come from the preferences, the counters from the key-value store. Readers clamp
 * at zero, and writers build on those readers, so a damaged count is repaired by the next write.
 * The text methods turn figures into translated lines through one pattern filler.
 */
#include "game/stats/PlayStats.h"

#include <algorithm>

#include "engine/core/Saturating.h"
#include "engine/io/KeyValueStore.h"
#include "game/data/PrefsController.h"
#include "game/localization/Languages.h"

namespace numbers {

namespace {

engine::KeyValueStore& Store() {
    return engine::KeyValueStore::Get();
}

// A count damaged below zero in the store reads as none rather than a negative figure.
int Count(const char* key) {
    return std::max(Store().GetInt(key, 0), 0);
}

}  // namespace

int PlayStats::LevelsWon() {
    return std::max(PrefsController::LevelsComplete(), 0);
}

int PlayStats::BestScore() {
    return std::max(PrefsController::Record(), 0);
}

int PlayStats::LongestStreak() {
    // The streak reads 1 before the first claim, which is no streak yet.
    const int current = Store().HasKey("DayInRow") ? PrefsController::DayInRow() : 0;
    // The running streak counts at once, before it is stored: 5 stored and 7 running gives 7.
    return std::max(Count(kLongestStreakKey), current);
}

int PlayStats::BoostersUsed() {
    return Count(kBoostersUsedKey);
}

int PlayStats::SecondsPlayed() {
    return Count(kSecondsPlayedKey);
}

int PlayStats::LevelNumber() {
    return engine::SaturatingAdd(LevelsWon(), 1);
}

void PlayStats::CountBoosterUse() {
    Store().SetInt(kBoostersUsedKey, engine::SaturatingAdd(BoostersUsed(), 1));
}

void PlayStats::KeepLongestStreak() {
    const int longest = LongestStreak();
    // Compares the raw stored value, so a negative one differs from the clamped result and is
    // overwritten, while an unchanged streak costs no write.
    if (Store().GetInt(kLongestStreakKey, 0) != longest) {
        Store().SetInt(kLongestStreakKey, longest);
    }
}

void PlayStats::AddSecondsPlayed(int seconds) {
    if (seconds > 0) {
        Store().SetInt(kSecondsPlayedKey, engine::SaturatingAdd(SecondsPlayed(), seconds));
    }
}

std::string PlayStats::Fill(const std::string& pattern, std::initializer_list<std::string> values) {
    std::string text = pattern;
    std::size_t index = 0;
    for (const std::string& value : values) {
        // One pass per value; a mark may occur several times or not at all, and marks beyond the
        // last value stay in the text.
        const std::string mark = "{" + std::to_string(index++) + "}";
        // Past each value put in, so a value that holds a mark is never filled itself.
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value.size())) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

std::string PlayStats::LevelText(const Languages& lang) {
    return Fill(lang.LevelNumber, {std::to_string(LevelNumber())});
}

std::string PlayStats::TimePlayedText(int seconds, const Languages& lang) {
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    const int whole = std::max(seconds, 0);
    // 5025 seconds give 1 hour, then 1425 left over give 23 minutes.
    return Fill(lang.TimePlayedFormat,
                {std::to_string(whole / kHour), std::to_string(whole % kHour / kMinute)});
}

}  // namespace numbers
