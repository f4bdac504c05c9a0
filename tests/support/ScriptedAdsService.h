#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libs/ads/IAdsService.h"

namespace testing_support {

// An ad service whose ads are ready when a test says so and answer only when it says so, as a
// real network answers later.
class ScriptedAdsService final : public Morvane::Ads::IAdsService {
  public:
    struct Request {
        Morvane::Environment::Ads::AdType type;
        std::string place;
        ShowHandler answer;
    };

    void Run() override {}
    void ShowAd(Morvane::Environment::Ads::AdType adType, std::shared_ptr<const IAdUnitPlace> from,
                ShowHandler callback) override {
        if (ready) {
            requests.push_back({adType, from->StringValue(), std::move(callback)});
        }
    }
    Morvane::Environment::Ads::IMediationNetworkInitializer* Initializer() override {
        return nullptr;
    }
    const UnitList& AdUnits() const override { return units_; }
    bool IsAdReady(Morvane::Environment::Ads::AdType /*type*/) const override { return ready; }

    // The newest request's ad ends as told.
    void Answer(bool success) {
        requests.back().answer(Morvane::Ads::AdShowInfo(nullptr, success, nullptr));
    }

    bool ready = true;
    std::vector<Request> requests;

  private:
    UnitList units_;
};

}  // namespace testing_support
