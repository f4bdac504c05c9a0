/*
 * Gives the ad unit tests an AdUnitLogic whose answers they choose and whose calls they can read
 * back in order.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libs/ads/AdUnitEvents.h"
#include "libs/ads/AdUnitLogic.h"
#include "libs/ads/FakeRoutineRunner.h"

namespace ads_testing {

// A unit whose readiness the test sets, writing what it is asked into a shared journal.
class TestAdUnit final : public Morvane::Ads::AdUnits::AdUnitLogic {
  public:
    TestAdUnit(std::shared_ptr<const IAdUnitKey> key,
               std::shared_ptr<Morvane::Ads::AdUnits::AdUnitEvents> events,
               std::shared_ptr<FakeRoutineRunner> runner,
               std::shared_ptr<std::vector<std::string>> journal)
        : AdUnitLogic(std::move(key), events, std::move(runner)), _journal(std::move(journal)) {}

    // Only writes to the journal: it neither sets ready nor raises a loaded event, so a test must
    // do both itself.
    void Load() override { _journal->push_back("load"); }
    bool ready = false;

  protected:
    // Read afresh on each call, so a test may change ready between two steps.
    bool IsAdReady() override { return ready; }
    void ShowAd() override { _journal->push_back("show"); }

  private:
    std::shared_ptr<std::vector<std::string>> _journal;
};

}  // namespace ads_testing
