#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/time/WallClock.h"

namespace numbers {

// The one way the game reads and writes its progress in the key-value store. Nothing is cached:
// every read goes to the store.
class PrefsController {
  public:
    static int CurrentScore();
    // Also raises the best score when it is beaten, and saves the store.
    static void SetCurrentScore(int value);
    static int Record();
    static void SetRecord(int value);
    static int TutorialFirsAds();
    static void SetTutorialFirsAds(int value);
    static int Tutorial();
    static void SetTutorial(int value);
    static std::string LastGrid();
    static void SetLastGrid(const std::string& value);
    // Each write also reports the new count to analytics.
    static int LevelsComplete();
    static void SetLevelsComplete(int value);
    static int LevelsReload();
    static void SetLevelsReload(int value);
    // Date-times are kept as "MM/dd/yyyy HH:mm:ss"; the writes save the store.
    static engine::LocalTime LastGetDaily();
    static void SetLastGetDaily(engine::LocalTime value);
    static engine::LocalTime NextGetDaily();
    static void SetNextGetDaily(engine::LocalTime value);
    static int DayInRow();
    static void SetDayInRow(int value);
    static int DayInRowForBonus();
    static void SetDayInRowForBonus(int value);
    // The achievement bar's points toward its next step; none while the game never stored them.
    static std::optional<int> AchievementPoints();
    static void SetAchievementPoints(int value);
    // The boosters of achievement steps whose dialog has not been answered yet, by name and
    // comma-separated ("Bomb,Tip"); empty when none is owed.
    static std::string AchievementOwed();
    static void SetAchievementOwed(const std::string& value);

    // Flushes the store to disk. Every flush of ours comes here.
    static void Save();
    // Runs before each flush: the board controller writes the live board there, so a flush
    // during play never stores a score that the stored board does not explain. An empty hook
    // removes it.
    static void SetBeforeSave(std::function<void()> hook);

    // While it lives, it runs before each flush, after the hook above: whatever holds progress
    // in memory writes it there, so the flush that stores the score stores it too.
    class SaveWriter {
      public:
        explicit SaveWriter(std::function<void()> write);
        ~SaveWriter();
        SaveWriter(const SaveWriter&) = delete;
        SaveWriter& operator=(const SaveWriter&) = delete;

      private:
        std::uint64_t id_;
    };

    // While one lives, flushes wait and happen once when the last one ends: a move that
    // awards points several times (a pair, then its rows) is stored as one moment, never
    // half of it.
    class SaveBatch {
      public:
        SaveBatch();
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
    };
};

}  // namespace numbers
