#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/di/DiContainer.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/bonus/BonusName.h"
#include "game/data/PrefsController.h"
#include "libs/ads/CommandAdsFactory.h"
#include "libs/ads/IAdsService.h"

namespace numbers {

class Bonus;

// A colour as design data writes it: 0 to 255 a channel.
struct ColorBytes {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

// The achievement bar under the score: the points gained fill it, and each full step of
// StepToNext points offers a random booster, three for a watched ad, then fills again with
// what was left over.
//
// The points are stored with the score, in every flush; a step offered and not yet answered
// (or whose ad has not reported) is stored as owed with the points it took off the bar, so a
// kill or a quit loses neither: the next launch offers it again once the bar has filled.
class NearestAchive final : public engine::Component, public engine::IInjectable {
  public:
    static constexpr float kFillSeconds = 0.5F;
    static constexpr float kColourSeconds = 0.3F;
    static constexpr const char* kPlace = "NearestAchive";

    engine::Ref<engine::Slider> slider;
    std::string tort;         // the side pictures of the reward dialog
    float LocalScore = 0.0F;  // the scene's value is where a player with nothing stored starts
    float StepToNext = 1000.0F;
    std::vector<ColorBytes> colors;
    engine::Ref<engine::Image> fill;  // the bar's fill picture, coloured after each step

    static NearestAchive* Instance() { return instance_.Get(); }

    void Constructor(std::shared_ptr<Morvane::Ads::CommandAdsFactory> commandAdsFactory,
                     std::shared_ptr<Morvane::Ads::IAdsService> adsService);
    void Construct(engine::DiContainer& container) override;

    // Fills the bar to the points gathered; a full step, once the fill has run, offers its
    // booster.
    void UpdateValue();
    engine::Color UpdateColors(int index) const;

    void Awake() override;
    void OnDestroy() override;

  private:
    struct OwedStep {
        int id = 0;
        BonusName booster = BonusName::Tip;
        bool asked = false;  // its dialog is up, waits in line, or its ad has not reported
    };

    void RestoreProgress();
    void CheckStep();
    void AskNextOwed();
    void Ask(int step, Bonus& bonus);
    void Settle(int step, Bonus& bonus, int count);
    void StoreOwed() const;
    void Animate(float from, float to, bool thenCheck);
    void WatchForThree(int step, Bonus& bonus);
    engine::Routine LightTaps();

    std::vector<OwedStep> owed_;
    int nextStep_ = 1;
    std::optional<PrefsController::SaveWriter> pointsWriter_;

    std::shared_ptr<Morvane::Ads::CommandAdsFactory> commandAdsFactory_;
    std::shared_ptr<Morvane::Ads::IAdsService> adsService_;
    static inline engine::Ref<NearestAchive> instance_;
};

}  // namespace numbers
