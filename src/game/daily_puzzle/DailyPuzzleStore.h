#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/io/Json.h"

namespace engine {
class KeyValueStore;
}

namespace numbers::daily_puzzle {

// The day's result: whether that day's board was cleared, and in how many pairs.
struct DailyResult {
    int date = 0;  // yyyymmdd; 0 for none
    bool cleared = false;
    int moves = 0;

    static constexpr auto JsonFields() {
        return std::tuple{engine::JsonField("date", &DailyResult::date),
                          engine::JsonField("cleared", &DailyResult::cleared),
                          engine::JsonField("moves", &DailyResult::moves)};
    }
};

// Consecutive days cleared, up to the last day cleared, and the longest such run.
struct DailyStreak {
    int streak = 0;
    int best = 0;
    int lastCleared = 0;  // yyyymmdd; 0 for never

    static constexpr auto JsonFields() {
        return std::tuple{engine::JsonField("streak", &DailyStreak::streak),
                          engine::JsonField("best", &DailyStreak::best),
                          engine::JsonField("lastCleared", &DailyStreak::lastCleared)};
    }
};

// A puzzle left half-played: its day, the pairs cleared and the board as it stands (a live
// cell's digit, or minus the digit of a cleared one).
struct DailyProgress {
    int date = 0;
    int moves = 0;
    std::vector<int> board;

    static constexpr auto JsonFields() {
        return std::tuple{engine::JsonField("date", &DailyProgress::date),
                          engine::JsonField("moves", &DailyProgress::moves),
                          engine::JsonField("board", &DailyProgress::board)};
    }
};

// The daily puzzle's place in the store, under keys of its own: nothing here reads or writes the
// levels, the main board or its score. A stored value that cannot be read is logged and read as
// none, so a damaged store costs at most the day's progress or the streak, never a crash.
class DailyPuzzleStore {
  public:
    static constexpr const char* kResultKey = "DailyPuzzleResult";
    static constexpr const char* kStreakKey = "DailyPuzzleStreak";
    static constexpr const char* kProgressKey = "DailyPuzzleProgress";
    // More cells than a dealt board has: a stored board past it is not one of ours.
    static constexpr std::size_t kMaxCells = 64;

    explicit DailyPuzzleStore(engine::KeyValueStore& store) : store_(store) {}

    // The result of `today`: the stored one when it is today's, else not cleared in 0 moves.
    DailyResult Result(int today) const;
    // The streak as it stands on `today`: a day passed without a clear has broken it.
    DailyStreak Streak(int today) const;
    // Today's puzzle in progress; none for another day's or a damaged one.
    std::optional<DailyProgress> Progress(int today) const;

    void SaveProgress(const DailyProgress& progress);
    // The board of `today` emptied in `moves` pairs: the result and the streak are written and
    // flushed at once, and the progress goes. Clearing the same day again keeps the fewer moves
    // and counts no second day.
    void RecordCleared(int today, int moves);

  private:
    template <class T>
    std::optional<T> Read(const char* key) const;
    template <class T>
    void Write(const char* key, const T& record);

    engine::KeyValueStore& store_;
};

}  // namespace numbers::daily_puzzle
