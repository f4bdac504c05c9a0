/*
 * Stands in for an ad network in tests, with no real ads and nothing happening on its own. The
 * service owns three units and an initializer, and code under test reaches them through the
 * library's interfaces. A test holds the same objects by their concrete types, sets their public
 * flags, calls Pay or Finish to raise events, and reads back the recorded shows. Handlers must be
 * subscribed before the test raises an event they are meant to see.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "libs/ads/IAdInfo.h"
#include "libs/ads/IAdUnit.h"
#include "libs/ads/IAdsService.h"
#include "libs/ads/IMediationNetworkInitializer.h"

namespace testing_support {

// One impression's data, as a test makes it up.
struct FakeAdInfo final : Morvane::Ads::AdUnits::IAdInfo {
    std::string unitId, format, network, networkPlacement, placement, creative, precision, dsp;
    double revenue = 0.0;

    // Identifiers, placements, creative and DSP name stay empty unless a test sets them on the
    // object.
    FakeAdInfo(std::string adFormat, std::string networkName, double value)
        : format(std::move(adFormat)),
          network(std::move(networkName)),
          precision("exact"),
          revenue(value) {}
    const std::string& AdUnitIdentifier() const override { return unitId; }
    const std::string& AdFormat() const override { return format; }
    const std::string& NetworkName() const override { return network; }
    const std::string& NetworkPlacement() const override { return networkPlacement; }
    const std::string& Placement() const override { return placement; }
    const std::string& CreativeIdentifier() const override { return creative; }
    double Revenue() const override { return revenue; }
    const std::string& RevenuePrecision() const override { return precision; }
    const std::string& DspName() const override { return dsp; }
};

// An ad unit that is ready when told, records its show requests and raises revenue on demand.
class FakeAdUnit final : public Morvane::Ads::AdUnits::IAdUnit {
  public:
    // Readiness is not checked here and the callback is not called, so a test waiting for a show
    // result gets none.
    void Show(std::shared_ptr<const ::IAdUnitPlace> from, ShowHandler /*callback*/) override {
        // A null place is recorded as an empty string, so the size of shownAt still equals the
        // number of requests.
        shownAt.push_back(from != nullptr ? from->StringValue() : std::string());
    }
    void Load() override {}
    bool IsReady() override { return ready; }
    std::shared_ptr<const ::IAdUnitKey> Key() const override { return nullptr; }
    std::shared_ptr<const ::IAdUnitPlace> UnitPlace() const override { return place_; }
    void SetUnitPlace(std::shared_ptr<const ::IAdUnitPlace> place) override {
        place_ = std::move(place);
    }
    Morvane::Ads::AdUnits::IAdUnitEvents& Events() override { return *events_; }
    engine::Event<>& Loaded() override { return loaded_; }
    engine::Event<std::shared_ptr<const Morvane::Ads::AdUnits::IAdInfo>>& OnAdRevenuePaid()
        override {
        return revenuePaid_;
    }

    // Builds a new impression for each call: Pay("banner", "net", 0.02) hands handlers a revenue
    // of 0.02 with precision "exact".
    void Pay(std::string format, std::string network, double revenue) {
        revenuePaid_.Raise(
            std::make_shared<FakeAdInfo>(std::move(format), std::move(network), revenue));
    }

    bool ready = false;
    std::vector<std::string> shownAt;

  private:
    std::shared_ptr<const ::IAdUnitPlace> place_;
    Morvane::Ads::AdUnits::IAdUnitEvents* events_ = nullptr;  // not used by these tests
    engine::Event<> loaded_;
    engine::Event<std::shared_ptr<const Morvane::Ads::AdUnits::IAdInfo>> revenuePaid_;
};

class FakeInitializer final : public Morvane::Environment::Ads::IMediationNetworkInitializer {
  public:
    engine::Event<>& OnMediationInitialized() override { return initialized_; }
    bool IsInitialized() const override { return initialized; }
    void Initialize() override {}
    void Finish() {
        // The flag is set before the event, so a handler that asks IsInitialized() already gets
        // true.
        initialized = true;
        initialized_.Raise();
    }

    // Starts true; to play a late start, a test sets it to false first and calls Finish() later.
    bool initialized = true;

  private:
    engine::Event<> initialized_;
};

// A started ad network of three fake units: interstitial, rewarded, banner.
class FakeAdsService final : public Morvane::Ads::IAdsService {
  public:
    FakeAdsService()
        : units_{std::make_shared<FakeAdUnit>(), std::make_shared<FakeAdUnit>(),
                 std::make_shared<FakeAdUnit>()} {}

    void Run() override {}
    // Reaches no unit, so shownAt grows only through a unit's own Show.
    void ShowAd(Morvane::Environment::Ads::AdType /*adType*/,
                std::shared_ptr<const ::IAdUnitPlace> /*from*/, ShowHandler /*callback*/) override {
    }
    Morvane::Environment::Ads::IMediationNetworkInitializer* Initializer() override {
        return &initializer;
    }
    const UnitList& AdUnits() const override { return units_; }
    bool IsAdReady(Morvane::Environment::Ads::AdType type) const override {
        return Unit(type).ready;
    }

    FakeAdUnit& Unit(Morvane::Environment::Ads::AdType type) const {
        // The ad type's numeric value is the index, so it must match the order of units_. The
        // downcast holds because the constructor puts only FakeAdUnit objects in the list.
        return static_cast<FakeAdUnit&>(*units_[static_cast<std::size_t>(type)]);
    }
    FakeAdUnit& Inter() const { return Unit(Morvane::Environment::Ads::AdType::Inter); }
    FakeAdUnit& Rewarded() const { return Unit(Morvane::Environment::Ads::AdType::Rewarded); }
    FakeAdUnit& Banner() const { return Unit(Morvane::Environment::Ads::AdType::Banner); }

    FakeInitializer initializer;

  private:
    UnitList units_;
};

}  // namespace testing_support
