/*
 * Fills a bar with points and turns a full bar into a booster offered in a dialog. UpdateValue
 * animates the fill, whose end runs CheckStep; that takes StepToNext points off, records an owed
 * step and asks the player. The answer pays one booster or goes through a rewarded ad for three,
 * and both ways end in Settle, which clears the step and asks about the next one. LocalScore and
 * the owed steps are kept in the preferences, so unanswered steps come back after a restart.
 */
#include "game/achievements/NearestAchive.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/Tweens.h"
#include "game/achievements/OwedSteps.h"
#include "game/alerts/Alerts.h"
#include "game/bonus/BonusController.h"
#include "game/bonus/BoosterTitle.h"
#include "game/data/PrefsController.h"
#include "game/localization/Res.h"
#include "game/stats/PlayStats.h"
#include "game/utils/Vibration.h"
#include "libs/ads/AdUnitPlace.h"

namespace numbers {

namespace {
constexpr int kLightTaps = 5;
constexpr double kTapEvery = 0.1;

// The bar's points as the store keeps them: whole points, never below 0.
int StoredPoints(float points) {
    constexpr float kMost = 2147483520.0F;  // the largest float below 2^31
    return points > 0.0F ? static_cast<int>(std::lround(std::min(points, kMost))) : 0;
}
}  // namespace

void NearestAchive::Awake() {
    // The first living bar becomes the shared instance, and only that one restores and stores the
    // progress; a second bar leaves the preferences alone.
    if (instance_.IsGone()) {
        instance_ = this;
    }
    if (slider == nullptr) {
        slider = GetComponent<engine::Slider>();
    }
    if (instance_.Get() == this) {
        // Must come before the writer is set up, or the writer could store the starting LocalScore
        // over the saved points.
        RestoreProgress();
        const engine::Ref<NearestAchive> self(this);
        pointsWriter_.emplace([self] {
            if (const NearestAchive* bar = self.Get()) {
                const int points = StoredPoints(bar->LocalScore);
                // Writes only on a change. With nothing stored yet, the empty optional differs
                // even from 0, so a 0 is written.
                if (PrefsController::AchievementPoints() != points) {
                    PrefsController::SetAchievementPoints(points);
                }
            }
        });
    }
}

void NearestAchive::OnDestroy() {
    pointsWriter_.reset();
}

void NearestAchive::RestoreProgress() {
    if (const std::optional<int> points = PrefsController::AchievementPoints()) {
        if (*points < 0) {
            engine::Debug::LogWarning("Stored \"AchievementPoints\" is below 0 (" +
                                      std::to_string(*points) + "); the bar starts empty");
        }
        LocalScore = static_cast<float>(std::max(*points, 0));
    }
    for (const BonusName booster : ReadOwedSteps(PrefsController::AchievementOwed())) {
        // Ids are handed out afresh in each run, as only the boosters are stored. The steps come
        // back as not asked, which lets AskNextOwed pick them up.
        owed_.push_back({nextStep_++, booster, false});
    }
}

// The bar works without either service: Ask then disables the yes button or WatchForThree pays a
// single booster.
void NearestAchive::Constructor(std::shared_ptr<Morvane::Ads::CommandAdsFactory> commandAdsFactory,
                                std::shared_ptr<Morvane::Ads::IAdsService> adsService) {
    commandAdsFactory_ = std::move(commandAdsFactory);
    adsService_ = std::move(adsService);
}

void NearestAchive::Construct(engine::DiContainer& container) {
    Constructor(container.Resolve<Morvane::Ads::CommandAdsFactory>(),
                container.Resolve<Morvane::Ads::IAdsService>());
}

void NearestAchive::UpdateValue() {
    // The fill starts from what the bar shows now, so a call during a running fill does not jump
    // back. With 30 points and a StepToNext of 120 it runs to 0.25.
    const float from = slider != nullptr ? slider->value() : 0.0F;
    Animate(from, LocalScore / StepToNext, true);
    StartCoroutine(LightTaps());
}

engine::Routine NearestAchive::LightTaps() {
    for (int tap = 0; tap < kLightTaps; ++tap) {
        // The wait comes first, so the five taps fall at about 0.1 to 0.5 seconds, in real time
        // even when the game's time is scaled.
        co_await engine::WaitForSecondsRealtime(kTapEvery);
        Vibration::Light(true);
    }
}

void NearestAchive::Animate(float from, float to, bool thenCheck) {
    // The tween may outlast the bar, so its callbacks hold a weak reference and test it each time.
    const engine::Ref<NearestAchive> self(this);
    auto fillTween = engine::Tweens::Float(from, to, kFillSeconds, [self](float value) {
        if (NearestAchive* bar = self.Get(); bar != nullptr && bar->slider != nullptr) {
            bar->slider->set_value(value);
        }
    });
    fillTween->SetTarget(gameObject());
    if (thenCheck) {
        // Each fill ends in its own check, which reads the points gathered by then.
        fillTween->OnComplete([self] {
            if (NearestAchive* bar = self.Get()) {
                bar->CheckStep();
            }
        });
    }
}

void NearestAchive::CheckStep() {
    AskNextOwed();
    // Written as a negation so that NaN is turned away along with zero and negative steps, before
    // the division.
    if (!(StepToNext > 0.0F) || LocalScore / StepToNext < 1.0F) {
        return;
    }
    BonusController* boosters = BonusController::Instance();
    Bonus* bonus = boosters != nullptr ? boosters->GetRandomBonus() : nullptr;
    // Nothing has changed yet at this point, so the points stay in the bar and the next check
    // tries again.
    if (bonus == nullptr || Alerts::AlertCall() == nullptr) {
        engine::Debug::LogError("An achievement step has no booster or dialog to give it with");
        return;
    }
    // The points leave the bar and the step becomes owed in one flush: whatever a kill leaves
    // has both or neither.
    const PrefsController::SaveBatch oneMoment;
    const int step = nextStep_++;
    // Recorded as asked before the dialog opens: Settle finds the step by its id, and AskNextOwed
    // holds the other steps back until this one is settled.
    owed_.push_back({step, bonus->bonusName, true});
    Ask(step, *bonus);
    LocalScore -= StepToNext;
    StoreOwed();
    PrefsController::Save();
    if (slider != nullptr) {
        slider->set_value(0.0F);
    }
    // This fill ends without a check, so one call gives at most one step. With 250 points and a
    // StepToNext of 100, 150 remain and the next step waits for a later UpdateValue.
    Animate(0.0F, LocalScore / StepToNext, false);
    if (fill != nullptr && !colors.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(colors.size()));
        engine::DOColor(*fill, UpdateColors(index), kColourSeconds)->SetTarget(fill->gameObject());
    }
}

void NearestAchive::AskNextOwed() {
    // One owed step at a time: the next comes back once this one is settled.
    if (std::any_of(owed_.begin(), owed_.end(), [](const OwedStep& s) { return s.asked; })) {
        return;
    }
    const auto next =
        std::find_if(owed_.begin(), owed_.end(), [](const OwedStep& s) { return !s.asked; });
    BonusController* boosters = BonusController::Instance();
    Bonus* bonus = next != owed_.end() && boosters != nullptr
                       ? boosters->GetBonusByName(next->booster)
                       : nullptr;
    // The step stays unasked, so a later call can try it again.
    if (bonus == nullptr || Alerts::AlertCall() == nullptr) {
        return;
    }
    next->asked = true;
    Ask(next->id, *bonus);
}

// Opens the dialog for one owed step. Callers must have checked that AlertCall is not null, as it
// is used here untested. The callbacks carry the step's id and not a position or pointer, because
// owed_ can grow and shrink while the dialog is open.
void NearestAchive::Ask(int step, Bonus& bonus) {
    const bool adReady =
        adsService_ && adsService_->IsAdReady(Morvane::Environment::Ads::AdType::Rewarded);
    const Languages& lang = Res::lang();
    const engine::Ref<Bonus> won(&bonus);
    const engine::Ref<NearestAchive> self(this);
    const Alerts::AlertData dialog = Alerts::AlertCall()->CallYesNoAlert(
        [self, won, step] {
            NearestAchive* bar = self.Get();
            Bonus* b = won.Get();
            if (bar != nullptr && b != nullptr) {
                bar->Settle(step, *b, 1);
            }
        },
        [self, won, step] {
            NearestAchive* bar = self.Get();
            Bonus* b = won.Get();
            if (bar != nullptr && b != nullptr) {
                bar->WatchForThree(step, *b);
            }
        },
        Languages::Entry(lang.Confirmation, 8), bonus.MainSprite, tort, lang.WonBonus,
        Languages::Entry(lang.Confirmation, 9), Languages::Entry(lang.Confirmation, 10),
        PlayStats::Fill(lang.RewardBooster, {BoosterTitle(bonus.bonusName, lang)}));
    if (engine::Button* yes = dialog.Yes()) {
        yes->set_interactable(adReady);
    }
}

void NearestAchive::Settle(int step, Bonus& bonus, int count) {
    {
        const PrefsController::SaveBatch oneMoment;
        // The count stops at the integer limit instead of wrapping round. The booster, the cleared
        // step and the save share one batch, so a stored booster never goes with a step still
        // owed.
        bonus.SetCount(engine::SaturatingAdd(bonus.Count(), count));
        // A later result of the same ad (a click after it was watched) pays as it always did,
        // but the step is no longer owed by then.
        std::erase_if(owed_, [step](const OwedStep& s) { return s.id == step; });
        StoreOwed();
        PrefsController::Save();
    }
    // Runs after the batch has closed; with the settled step erased, no step may be marked as
    // asked any more and the next one can open.
    AskNextOwed();
}

// Stores the boosters in order, without ids or asked flags. A step whose dialog was open when the
// game ended therefore counts as unasked in the next run.
void NearestAchive::StoreOwed() const {
    std::vector<BonusName> boosters;
    boosters.reserve(owed_.size());
    for (const OwedStep& s : owed_) {
        boosters.push_back(s.booster);
    }
    PrefsController::SetAchievementOwed(WriteOwedSteps(boosters));
}

void NearestAchive::WatchForThree(int step, Bonus& bonus) {
    // With no ad to show, the ad network would never answer: the step pays as a failed ad.
    if (!commandAdsFactory_ || !adsService_ ||
        !adsService_->IsAdReady(Morvane::Environment::Ads::AdType::Rewarded)) {
        // Readiness is tested again here because it can have changed since the dialog opened.
        Settle(step, bonus, 1);
        return;
    }
    const engine::Ref<Bonus> won(&bonus);
    const engine::Ref<NearestAchive> self(this);
    commandAdsFactory_->ShowReward(Morvane::Ads::AdUnits::AdUnitPlace(kPlace))
        .Execute([self, won, step](bool shown) {
            // With the bar gone the step stays owed, and the next launch offers it again.
            NearestAchive* bar = self.Get();
            Bonus* b = won.Get();
            if (bar == nullptr || b == nullptr) {
                return;
            }
            if (shown) {
                engine::Debug::LogError("Show Reward Ads - True");
            }
            // A watched ad pays three boosters, a failed or unfinished one still pays the single
            // booster.
            bar->Settle(step, *b, shown ? 3 : 1);
        });
}

engine::Color NearestAchive::UpdateColors(int index) const {
    if (colors.empty()) {
        return engine::Color::White();
    }
    // An index outside the list picks a random colour instead of reading past the end.
    if (index < 0 || index >= static_cast<int>(colors.size())) {
        index = engine::Random::Range(0, static_cast<int>(colors.size()));
    }
    const ColorBytes& c = colors[static_cast<std::size_t>(index)];
    constexpr float kByte = 255.0F;
    // Scales bytes to the range 0 to 1: 255 becomes 1 and 51 becomes 0.2.
    return {static_cast<float>(c.r) / kByte, static_cast<float>(c.g) / kByte,
            static_cast<float>(c.b) / kByte, static_cast<float>(c.a) / kByte};
}

}  // namespace numbers
