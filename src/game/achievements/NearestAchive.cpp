#include "game/achievements/NearestAchive.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/Tweens.h"
#include "game/alerts/Alerts.h"
#include "game/bonus/BonusController.h"
#include "game/data/PrefsController.h"
#include "game/localization/Res.h"
#include "game/utils/Vibration.h"
#include "libs/ads/AdUnitPlace.h"

namespace numbers {

namespace {
constexpr int kLightTaps = 5;
constexpr double kTapEvery = 0.1;

void Grant(Bonus& bonus, int count) {
    const PrefsController::SaveBatch oneMoment;
    bonus.SetCount(engine::SaturatingAdd(bonus.Count(), count));
    PrefsController::Save();
}
}  // namespace

void NearestAchive::Awake() {
    if (instance_.IsGone()) {
        instance_ = this;
    }
    if (slider == nullptr) {
        slider = GetComponent<engine::Slider>();
    }
}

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
    const float from = slider != nullptr ? slider->value() : 0.0F;
    Animate(from, LocalScore / StepToNext, true);
    StartCoroutine(LightTaps());
}

engine::Routine NearestAchive::LightTaps() {
    for (int tap = 0; tap < kLightTaps; ++tap) {
        co_await engine::WaitForSecondsRealtime(kTapEvery);
        Vibration::Light(true);
    }
}

void NearestAchive::Animate(float from, float to, bool thenCheck) {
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
    if (!(StepToNext > 0.0F) || LocalScore / StepToNext < 1.0F) {
        return;
    }
    BonusController* boosters = BonusController::Instance();
    Bonus* bonus = boosters != nullptr ? boosters->GetRandomBonus() : nullptr;
    Alerts* alerts = Alerts::AlertCall();
    if (bonus == nullptr || alerts == nullptr) {
        engine::Debug::LogError("An achievement step has no booster or dialog to give it with");
        return;
    }
    const bool adReady =
        adsService_ && adsService_->IsAdReady(Morvane::Environment::Ads::AdType::Rewarded);
    const Languages& lang = Res::lang();
    const engine::Ref<Bonus> won(bonus);
    const engine::Ref<NearestAchive> self(this);
    const Alerts::AlertData dialog = alerts->CallYesNoAlert(
        [won] {
            if (Bonus* b = won.Get()) {
                Grant(*b, 1);
            }
        },
        [self, won] {
            NearestAchive* bar = self.Get();
            Bonus* b = won.Get();
            if (bar != nullptr && b != nullptr) {
                bar->WatchForThree(*b);
            }
        },
        Languages::Entry(lang.Confirmation, 8), bonus->MainSprite, tort, lang.WonBonus,
        Languages::Entry(lang.Confirmation, 9), Languages::Entry(lang.Confirmation, 10));
    if (engine::Button* yes = dialog.Yes()) {
        yes->set_interactable(adReady);
    }
    LocalScore -= StepToNext;
    if (slider != nullptr) {
        slider->set_value(0.0F);
    }
    Animate(0.0F, LocalScore / StepToNext, false);
    if (fill != nullptr && !colors.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(colors.size()));
        engine::DOColor(*fill, UpdateColors(index), kColourSeconds)->SetTarget(fill->gameObject());
    }
}

void NearestAchive::WatchForThree(Bonus& bonus) {
    if (!commandAdsFactory_) {
        Grant(bonus, 1);
        return;
    }
    const engine::Ref<Bonus> won(&bonus);
    commandAdsFactory_->ShowReward(Morvane::Ads::AdUnits::AdUnitPlace(kPlace))
        .Execute([won](bool shown) {
            Bonus* b = won.Get();
            if (b == nullptr) {
                return;
            }
            if (shown) {
                engine::Debug::LogError("Show Reward Ads - True");
            }
            Grant(*b, shown ? 3 : 1);
        });
}

engine::Color NearestAchive::UpdateColors(int index) const {
    if (colors.empty()) {
        return engine::Color::White();
    }
    if (index < 0 || index >= static_cast<int>(colors.size())) {
        index = engine::Random::Range(0, static_cast<int>(colors.size()));
    }
    const ColorBytes& c = colors[static_cast<std::size_t>(index)];
    constexpr float kByte = 255.0F;
    return {static_cast<float>(c.r) / kByte, static_cast<float>(c.g) / kByte,
            static_cast<float>(c.b) / kByte, static_cast<float>(c.a) / kByte};
}

}  // namespace numbers
