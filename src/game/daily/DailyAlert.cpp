/*
 * Grants the daily reward: it shows the booster that is next in a fixed cycle and, on a press,
 * adds that booster to its stored count. The preview and the claim both pick their entry from the
 * same index in the preferences, so they agree as long as that index stands. A claim also sets the
 * time of the next reward and moves the index on.
 */
#include "game/daily/DailyAlert.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/io/KeyValueStore.h"
#include "engine/time/WallClock.h"
#include "game/alerts/Alerts.h"
#include "game/bonus/BonusController.h"
#include "game/data/PrefsController.h"
#include "game/helpers/AudioSourcePlayer.h"
#include "game/localization/Res.h"
#include "game/scriptables/StaticData.h"

namespace numbers {

namespace {
// The entry is only lent out from the table's own list. Null, with a logged error, when the table
// is missing or the index lies outside it.
const DayRWData* EntryAt(int index) {
    const auto table = StaticData::GetDaily();
    if (!table || index < 0 || static_cast<std::size_t>(index) >= table->DayRw().size()) {
        engine::Debug::LogError("The daily reward table has no entry " + std::to_string(index));
        return nullptr;
    }
    return &table->DayRw()[static_cast<std::size_t>(index)];
}
}  // namespace

// After entry 14 a claim stores 15, which reads as 0 here, so the cycle starts over. A negative
// stored value gives 0 as well.
int DailyAlert::NextEntry() {
    const int index = PrefsController::DayInRowForBonus();
    return index > kLastEntry || index < 0 ? 0 : index;
}

void DailyAlert::Start() {
    if (ButtonGet != nullptr) {
        ButtonGet->onClick.AddListener(*this, [this] { Claim(); });
    }
}

void DailyAlert::Hide() {
    if (Alert != nullptr) {
        Alert->SetTrigger("Hide");
    }
}

void DailyAlert::Open() {
    if (Alert != nullptr) {
        Alert->SetTrigger("Open");
    }
}

void DailyAlert::ShowNextReward() {
    const DayRWData* entry = EntryAt(NextEntry());
    const Bonus* bonus = entry != nullptr && BonusController != nullptr
                             ? BonusController->GetBonusByName(entry->NameBonus)
                             : nullptr;
    if (GetBonusImage != nullptr && bonus != nullptr) {
        GetBonusImage->sprite = bonus->MainSprite;
        GetBonusImage->overrideSprite = bonus->MainSprite;
    }
    if (Title != nullptr) {
        Title->text = Res::lang().DailyRW;
    }
}

void DailyAlert::Claim() {
    // A press on a panel that already closes claims nothing: one reward per opening.
    Alerts* alerts = Alerts::AlertCall();
    if (alerts != nullptr && !alerts->TakeDailyAnswer()) {
        return;
    }
    // Without an Alerts object to take the answer, the panel has to close itself.
    if (alerts == nullptr) {
        Hide();
    }
    const PrefsController::SaveBatch oneMoment;
    if (PrefsController::DayInRowForBonus() > kLastEntry) {
        PrefsController::SetDayInRowForBonus(0);
    }
    PrefsController::SetNextGetDaily(engine::WallClock::Get().Now() +
                                     std::chrono::hours(kPeriodHours));
    const int index = NextEntry();
    // A missing entry or booster grants nothing, yet the wait is already set and the day still
    // advances below, so one bad row cannot hold up the cycle.
    if (const DayRWData* entry = EntryAt(index)) {
        Bonus* bonus = BonusController != nullptr
                           ? BonusController->GetBonusByName(entry->NameBonus)
                           : nullptr;
        if (bonus != nullptr) {
            bonus->SetCount(engine::SaturatingAdd(bonus->Count(), entry->Count));
            engine::KeyValueStore::Get().SetInt(
                numbers::BonusController::StoreKey(entry->NameBonus), bonus->Count());
        }
    }
    if (sourcePlayer != nullptr) {
        if (const auto audio = StaticData::GetAudio()) {
            sourcePlayer->PlayClip(audio->GetDaily);
        }
    }
    PrefsController::SetDayInRow(engine::SaturatingAdd(PrefsController::DayInRow(), 1));
    // This index stays between 1 and 15 after a claim, while DayInRow above keeps counting past
    // the cycle's end.
    PrefsController::SetDayInRowForBonus(index + 1);
    PrefsController::Save();
}

}  // namespace numbers
