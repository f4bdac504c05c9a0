#pragma once

#include <initializer_list>
#include <string>

namespace numbers {

struct Languages;

// The figures of the statistics page. Those the game kept already (levels won, the best score)
// are read where they always were; the new ones have keys of their own, and each is written
// the moment it changes, to be stored by the flush that follows.
class PlayStats {
  public:
    static constexpr const char* kLongestStreakKey = "StatsLongestStreak";
    static constexpr const char* kBoostersUsedKey = "StatsBoostersUsed";
    static constexpr const char* kSecondsPlayedKey = "StatsSecondsPlayed";

    static int LevelsWon();
    static int BestScore();
    // Never shorter than the streak the player is on now.
    static int LongestStreak();
    static int BoostersUsed();
    static int SecondsPlayed();
    // The level the player is on: one past the levels won.
    static int LevelNumber();

    static void CountBoosterUse();
    // Raises the longest streak to the current one when the current one is longer.
    static void KeepLongestStreak();
    static void AddSecondsPlayed(int seconds);

    // The pattern with "{0}", "{1}", ... replaced by the values in order.
    static std::string Fill(const std::string& pattern, std::initializer_list<std::string> values);
    static std::string LevelText(const Languages& lang);
    // Whole hours and minutes; the seconds left over are not shown.
    static std::string TimePlayedText(int seconds, const Languages& lang);
};

}  // namespace numbers
