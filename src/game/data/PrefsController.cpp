/*
 * Maps each piece of progress to a key in the store and gathers flushing in Save. Some setters
 * only change the store and leave the flush to a later Save; the score and date setters ask for
 * one themselves. Save runs the before-save hook, then the registered writers, then flushes, so
 * what they put in the store goes out together. While a SaveBatch lives, Save only notes the
 * request, and the end of the outermost batch carries it out.
 */
#include "game/data/PrefsController.h"

#include <exception>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/time/DateTimeText.h"
#include "game/analytics/AnalyticController.h"

namespace numbers {

namespace {

engine::KeyValueStore& Store() {
    return engine::KeyValueStore::Get();
}

std::function<void()>& BeforeSave() {
    static std::function<void()> hook;
    return hook;
}

struct Writers {
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> list;
};

Writers& SaveWriters() {
    static Writers writers;
    return writers;
}

// depth counts the batches alive, nested ones included; pending records that at least one Save was
// asked for meanwhile.
struct Batching {
    int depth = 0;
    bool pending = false;
};

Batching& Batch() {
    static Batching batch;
    return batch;
}

// A stored date that does not read is taken as the earliest date, so whatever waits on it
// (the daily reward) is simply due.
engine::LocalTime ReadDate(const char* key) {
    // The earliest date in text form serves as the default, so a missing key takes the same
    // parsing path as a stored date.
    const std::string minimum = engine::FormatGeneralDateTime(engine::MinDateTime());
    const std::string text = Store().GetString(key, minimum);
    if (const auto parsed = engine::ParseGeneralDateTime(text)) {
        return *parsed;
    }
    engine::Debug::LogWarning(std::string("Stored \"") + key + "\" is not a date-time: \"" + text +
                              "\"; reading it as the earliest date");
    return engine::MinDateTime();
}

void WriteDate(const char* key, engine::LocalTime value) {
    Store().SetString(key, engine::FormatGeneralDateTime(value));
    PrefsController::Save();
}

}  // namespace

int PrefsController::CurrentScore() {
    return Store().GetInt("CurrentScore", 0);
}

void PrefsController::SetCurrentScore(int value) {
    Store().SetInt("CurrentScore", value);
    // The record is compared with what the store now holds, and raised before Save so both numbers
    // share one flush. With a record of 120, a score of 150 raises it to 150 and a score of 90
    // leaves it.
    const int stored = Store().GetInt("CurrentScore", 0);
    if (Record() < stored) {
        SetRecord(stored);
    }
    Save();
}

int PrefsController::Record() {
    return Store().GetInt("Record", 0);
}
// Stores the value as given, even a lower one; the comparison is in SetCurrentScore. It does not
// flush.
void PrefsController::SetRecord(int value) {
    Store().SetInt("Record", value);
}

int PrefsController::TutorialFirsAds() {
    return Store().GetInt("TutorialFirstAds", 0);
}
void PrefsController::SetTutorialFirsAds(int value) {
    Store().SetInt("TutorialFirstAds", value);
}

int PrefsController::Tutorial() {
    return Store().GetInt("Tutorial", 0);
}
void PrefsController::SetTutorial(int value) {
    Store().SetInt("Tutorial", value);
}

std::string PrefsController::LastGrid() {
    return Store().GetString("LastGrid", "");
}
// Does not flush. A Save from here would re-enter Save whenever the before-save hook or a writer
// stores the board through it.
void PrefsController::SetLastGrid(const std::string& value) {
    Store().SetString("LastGrid", value);
}

int PrefsController::LevelsComplete() {
    return Store().GetInt("LevelsComplete", 0);
}
void PrefsController::SetLevelsComplete(int value) {
    Store().SetInt("LevelsComplete", value);
    // Reported on every call, even when the count has not changed.
    Controllers::AnalyticController::LevelComplete(static_cast<float>(value));
}

int PrefsController::LevelsReload() {
    return Store().GetInt("LevelsReload", 0);
}
void PrefsController::SetLevelsReload(int value) {
    Store().SetInt("LevelsReload", value);
    Controllers::AnalyticController::LevelReload(static_cast<float>(value));
}

engine::LocalTime PrefsController::LastGetDaily() {
    return ReadDate("LastGetDaily");
}
void PrefsController::SetLastGetDaily(engine::LocalTime value) {
    WriteDate("LastGetDaily", value);
}

engine::LocalTime PrefsController::NextGetDaily() {
    return ReadDate("NextGetDaily");
}
void PrefsController::SetNextGetDaily(engine::LocalTime value) {
    WriteDate("NextGetDaily", value);
}

int PrefsController::DayInRow() {
    // Unlike the other counters, a missing value reads as 1, not 0.
    return Store().GetInt("DayInRow", 1);
}
void PrefsController::SetDayInRow(int value) {
    Store().SetInt("DayInRow", value);
}

int PrefsController::DayInRowForBonus() {
    return Store().GetInt("DayInRowForBonus", 0);
}
void PrefsController::SetDayInRowForBonus(int value) {
    Store().SetInt("DayInRowForBonus", value);
}

std::optional<int> PrefsController::AchievementPoints() {
    // Looks at the raw entry because GetInt with a default could not tell a stored 0 from a
    // missing value. An entry that is not an int also gives none.
    const auto& entries = Store().Entries();
    const auto found = entries.find("AchievementPoints");
    const int* points = found != entries.end() ? std::get_if<int>(&found->second) : nullptr;
    return points != nullptr ? std::optional<int>(*points) : std::nullopt;
}
void PrefsController::SetAchievementPoints(int value) {
    Store().SetInt("AchievementPoints", value);
}

std::string PrefsController::AchievementOwed() {
    return Store().GetString("AchievementOwed", "");
}
void PrefsController::SetAchievementOwed(const std::string& value) {
    Store().SetString("AchievementOwed", value);
}

void PrefsController::Save() {
    // Returns before the hook and writers as well, so they run once per batch and see the state at
    // its end.
    if (Batch().depth > 0) {
        Batch().pending = true;
        return;
    }
    if (const std::function<void()>& hook = BeforeSave()) {
        hook();
    }
    // A copy: a writer may end another's life while it writes.
    const auto writers = SaveWriters().list;
    for (const auto& [id, write] : writers) {
        write();
    }
    // Last, because the hook and the writers put their data in the store just before it.
    Store().Save();
}

PrefsController::SaveWriter::SaveWriter(std::function<void()> write) : id_(SaveWriters().nextId++) {
    SaveWriters().list.emplace_back(id_, std::move(write));
}

PrefsController::SaveWriter::~SaveWriter() {
    std::erase_if(SaveWriters().list, [this](const auto& entry) { return entry.first == id_; });
}

PrefsController::SaveBatch::SaveBatch() {
    ++Batch().depth;
}

// Only the outermost batch flushes, and only if a Save was asked for. With two nested batches and
// three Saves inside, the inner end takes depth from 2 to 1 and returns; the outer end takes it to
// 0 and flushes once.
PrefsController::SaveBatch::~SaveBatch() {
    if (--Batch().depth > 0 || !Batch().pending) {
        return;
    }
    // depth is already 0 here, so Save goes through instead of marking itself pending again. The
    // flag is cleared first so that this request is not carried into the next batch.
    Batch().pending = false;
    // A destructor is noexcept by default, so an exception leaving it would end the program; the
    // failure is logged instead.
    try {
        Save();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("The store could not be saved: ") + e.what());
    }
}

void PrefsController::SetBeforeSave(std::function<void()> hook) {
    // Replaces the previous hook, as there is room for one; several parties at once use
    // SaveWriter.
    BeforeSave() = std::move(hook);
}

}  // namespace numbers
