#pragma once

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "libs/ads/IAdUnit.h"
#include "libs/ads/common/RetryTimer.h"
#include "libs/ads/factories/AdShowInfoFactory.h"
#include "libs/core_module/IRoutineRunner.h"

namespace Morvane::Ads::AdUnits {

// What every ad unit does with its network's events: reload after each show, retry failed
// loads, and report each outcome to the handler of the latest show request. The handler stays
// after it has been called, so later outcomes of the same unit reach it too. Subclasses say how
// to load, test and show.
class AdUnitLogic : public IAdUnit {
  public:
    AdUnitLogic(std::shared_ptr<const IAdUnitKey> key, std::shared_ptr<IAdUnitEvents> events,
                std::shared_ptr<Modules::CoreModule::IRoutineRunner> routineRunner);
    ~AdUnitLogic() override;
    AdUnitLogic(const AdUnitLogic&) = delete;
    AdUnitLogic& operator=(const AdUnitLogic&) = delete;

    // Not ready: nothing is shown and nothing is reported now.
    void Show(std::shared_ptr<const IAdUnitPlace> from, ShowHandler callback) override;
    bool IsReady() override { return IsAdReady(); }

    std::shared_ptr<const IAdUnitKey> Key() const override { return _key; }
    std::shared_ptr<const IAdUnitPlace> UnitPlace() const override { return _unitPlace; }
    void SetUnitPlace(std::shared_ptr<const IAdUnitPlace> place) override {
        _unitPlace = std::move(place);
    }
    IAdUnitEvents& Events() override { return *_events; }
    engine::Event<>& Loaded() override { return _loaded; }
    engine::Event<std::shared_ptr<const IAdInfo>>& OnAdRevenuePaid() override {
        return _onAdRevenuePaid;
    }

    int RetryAttempt() const { return _retryTimer.RetryAttempt(); }

  protected:
    virtual bool IsAdReady() = 0;
    virtual void ShowAd() = 0;

  private:
    void Report(bool success);

    ShowHandler _callback;
    std::optional<Factories::AdShowInfoFactory> _adShowInfoFactory;
    Common::RetryTimer _retryTimer;
    std::shared_ptr<const IAdUnitKey> _key;
    std::shared_ptr<const IAdUnitPlace> _unitPlace;
    std::shared_ptr<IAdUnitEvents> _events;
    engine::Event<> _loaded;
    engine::Event<std::shared_ptr<const IAdInfo>> _onAdRevenuePaid;

    engine::Subscription _loadedSubscription;
    engine::Subscription _loadFailedSubscription;
    engine::Subscription _hiddenSubscription;
    engine::Subscription _displayFailedSubscription;
    engine::Subscription _finishedSubscription;
    engine::Subscription _revenuePaidSubscription;
};

}  // namespace Morvane::Ads::AdUnits
