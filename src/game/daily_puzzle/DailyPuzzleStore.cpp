/*
 * Keeps three JSON records under separate keys of the key-value store: the day's result, the
 * streak and a half-played board. Reads go through Read and are then checked by the method that
 * asked, so a record that parses but makes no sense is logged and treated as absent, while the
 * stored text stays as it was. RecordCleared builds on Result and Streak, so it starts from values
 * already checked and brought up to the given day.
 */
#include "game/daily_puzzle/DailyPuzzleStore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "game/daily_puzzle/DailyDate.h"

namespace numbers::daily_puzzle {

namespace {

void Unreadable(const char* key, const std::string& why) {
    engine::Debug::LogWarning(std::string("Daily puzzle: the stored ") + key + " cannot be read (" +
                              why + "); it is read as none");
}

// Zero is refused because the sign tells a live cell from a cleared one, and zero has none: 7 is
// live, -7 is cleared, 0 could be neither.
bool IsBoard(const std::vector<int>& board) {
    if (board.empty() || board.size() > DailyPuzzleStore::kMaxCells) {
        return false;
    }
    return std::all_of(board.begin(), board.end(),
                       [](int d) { return d != 0 && d >= -9 && d <= 9; });
}

}  // namespace

template <class T>
std::optional<T> DailyPuzzleStore::Read(const char* key) const {
    if (!store_.HasKey(key)) {
        return std::nullopt;
    }
    std::string why;
    std::optional<T> record = engine::JsonUtility::FromJson<T>(store_.GetString(key), &why);
    if (!record) {
        Unreadable(key, why);
    }
    return record;
}

template <class T>
void DailyPuzzleStore::Write(const char* key, const T& record) {
    store_.SetString(key, engine::JsonUtility::ToJson(record));
}

DailyResult DailyPuzzleStore::Result(int today) const {
    DailyResult none;
    none.date = today;
    const auto stored = Read<DailyResult>(kResultKey);
    // A result of another day is ordinary, not damage, so it gives way to the blank one without a
    // warning.
    if (!stored || stored->date != today) {
        return none;
    }
    if (stored->moves < 0) {
        Unreadable(kResultKey, "a negative number of moves");
        return none;
    }
    return *stored;
}

DailyStreak DailyPuzzleStore::Streak(int today) const {
    auto stored = Read<DailyStreak>(kStreakKey);
    if (!stored) {
        return {};
    }
    DailyStreak streak = *stored;
    if (streak.streak < 0 || streak.best < 0 ||
        (streak.lastCleared != 0 && !DailyDate::IsDate(streak.lastCleared))) {
        Unreadable(kStreakKey, "a negative count or a day that is not a date");
        return {};
    }
    // Lifts a stored best that is below the current run, before a broken run is zeroed and its
    // length lost.
    streak.best = std::max(streak.best, streak.streak);
    const bool standing =
        streak.lastCleared == today || DailyDate::IsNextDay(streak.lastCleared, today);
    // Only the returned copy is zeroed; lastCleared and best remain, and nothing is written until
    // the next clear.
    if (!standing) {
        streak.streak = 0;
    }
    return streak;
}

std::optional<DailyProgress> DailyPuzzleStore::Progress(int today) const {
    auto stored = Read<DailyProgress>(kProgressKey);
    if (!stored || stored->date != today) {
        return std::nullopt;
    }
    if (stored->moves < 0 || !IsBoard(stored->board)) {
        Unreadable(kProgressKey, "a board that is not one");
        return std::nullopt;
    }
    return stored;
}

void DailyPuzzleStore::SaveProgress(const DailyProgress& progress) {
    Write(kProgressKey, progress);
    store_.Save();
}

void DailyPuzzleStore::RecordCleared(int today, int moves) {
    DailyResult result = Result(today);
    result.moves = result.cleared ? std::min(result.moves, moves) : moves;
    result.cleared = true;
    Write(kResultKey, result);

    // Streak has already zeroed a broken run. With a run of 4 and a best of 6, a clear on the next
    // day gives 5 and 6; after a missed day it gives 1 and 6.
    DailyStreak streak = Streak(today);
    if (streak.lastCleared != today) {
        streak.streak = DailyDate::IsNextDay(streak.lastCleared, today) ? streak.streak + 1 : 1;
        streak.lastCleared = today;
        streak.best = std::max(streak.best, streak.streak);
    }
    Write(kStreakKey, streak);
    // The result, the streak and the removal of the progress share the one Save below.
    store_.DeleteKey(kProgressKey);
    store_.Save();
}

}  // namespace numbers::daily_puzzle
