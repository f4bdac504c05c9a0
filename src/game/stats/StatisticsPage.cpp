/*
 * Fills the page's labels from PlayStats whenever the page is enabled or Refresh is called,
 * formatting each figure as text on the way. Labels that are not set are skipped.
 */
#include "game/stats/StatisticsPage.h"

#include <string>

#include "game/localization/Res.h"
#include "game/stats/PlayClock.h"
#include "game/stats/PlayStats.h"

namespace numbers {

namespace {
// 48250 as "48,250", or "48 250" in Russian, as the achievement cards write their scores.
std::string Grouped(int value) {
    const std::string separator = Res::CurrentFile() == "ruru" ? " " : ",";
    std::string digits = std::to_string(value);
    // Works from the right so earlier positions stay valid: 1234567 gets a separator at 4, then at
    // 1. The index is signed because it ends at zero or below; three digits or fewer get none.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), separator);
    }
    return digits;
}

void Show(const engine::Ref<engine::Text>& label, const std::string& value) {
    if (engine::Text* text = label.Get()) {
        text->text = value;
    }
}
}  // namespace

void StatisticsPage::Awake() {
    if (instance_.IsGone()) {
        instance_ = this;
    }
}

void StatisticsPage::OnEnable() {
    Refresh();
}

void StatisticsPage::Refresh() {
    const PlayClock* clock = PlayClock::Instance();
    // A running clock's figure is preferred; without a clock the stored total is shown.
    const int seconds = clock != nullptr ? clock->SecondsPlayed() : PlayStats::SecondsPlayed();
    Show(levelsWon, std::to_string(PlayStats::LevelsWon()));
    Show(bestScore, Grouped(PlayStats::BestScore()));
    Show(longestStreak, std::to_string(PlayStats::LongestStreak()));
    Show(boostersUsed, std::to_string(PlayStats::BoostersUsed()));
    Show(timePlayed, PlayStats::TimePlayedText(seconds, Res::lang()));
}

}  // namespace numbers
