/*
 * Drives an ad unit through the events its adapter raises and checks what follows, and in which
 * order. Loads, shows and the answers to callers go into one journal, so a single comparison
 * covers both. An answer goes to the handler of the latest Show: a finished ad counts as success,
 * a hidden one or a failed display does not. Retries wait on a fake runner until the test ends
 * those waits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "libs/ads/AdUnitKey.h"
#include "libs/ads/AdUnitPlace.h"
#include "libs/ads/TestAdUnit.h"

namespace {

using ads_testing::FakeRoutineRunner;
using ads_testing::TestAdUnit;
using Morvane::Ads::AdShowInfo;
using Morvane::Ads::AdUnits::AdUnitEvents;
using Morvane::Ads::AdUnits::AdUnitKey;
using Morvane::Ads::AdUnits::AdUnitPlace;

// One unit with its events, runner and journal, which the unit shares, so a test can raise events
// and read results from outside. The unit must stay declared after the other three, because its
// initializer uses them.
struct UnitFixture {
    std::shared_ptr<AdUnitEvents> events = std::make_shared<AdUnitEvents>();
    std::shared_ptr<FakeRoutineRunner> runner = std::make_shared<FakeRoutineRunner>();
    std::shared_ptr<std::vector<std::string>> journal =
        std::make_shared<std::vector<std::string>>();
    std::shared_ptr<TestAdUnit> unit = std::make_shared<TestAdUnit>(
        std::make_shared<AdUnitKey>("inter-key"), events, runner, journal);

    // Each outcome goes into the journal, after whatever the unit was asked first.
    TestAdUnit::ShowHandler Recorder(const std::string& who) {
        // The handler keeps a pointer to this fixture, so it must not be called after the fixture
        // is gone.
        return [this, who](const AdShowInfo& info) {
            journal->push_back(who + (info.Success ? " true" : " false"));
        };
    }
    void Finish() { events->OnAdFinished().Raise({}, nullptr); }
    void Hide() { events->OnAdHidden().Raise({}, nullptr); }
    void FailDisplay() { events->OnAdDisplayFailed().Raise("broken", nullptr, nullptr); }
};

using Journal = std::vector<std::string>;

TEST(AdUnitLogic, AShowBeforeReadyReportsNothingAndTheNextFinishedEventAnswersIt) {
    UnitFixture f;
    // The unit is not ready, so no show is journaled, but the request is kept until an event can
    // answer it.
    f.unit->Show(std::make_shared<AdUnitPlace>("Bonus Tip"), f.Recorder("caller"));
    EXPECT_EQ(*f.journal, Journal{});
    f.Finish();
    EXPECT_EQ(*f.journal, (Journal{"load", "caller true"}));
}

TEST(AdUnitLogic, EveryOutcomeComesAfterAReloadAndReachesTheLatestRequest) {
    UnitFixture f;
    f.unit->ready = true;
    f.unit->Show(std::make_shared<AdUnitPlace>("first"), f.Recorder("first"));
    f.unit->Show(std::make_shared<AdUnitPlace>("second"), f.Recorder("second"));
    f.Finish();
    f.Hide();
    f.FailDisplay();
    // Two shows, then a load ahead of each answer. An answer does not use up the request, so all
    // three outcomes go to the second handler and the first is never called.
    EXPECT_EQ(*f.journal, (Journal{"show", "show", "load", "second true", "load", "second false",
                                   "load", "second false"}));
}

TEST(AdUnitLogic, BeforeAnyRequestAnEndedAdOnlyReloads) {
    UnitFixture f;
    f.Finish();
    f.Hide();
    f.FailDisplay();
    // A click is no outcome: the three loads belong to the three events before it.
    f.events->OnAdClicked().Raise({}, nullptr);
    EXPECT_EQ(*f.journal, (Journal{"load", "load", "load"}));
}

TEST(AdUnitLogic, TheOutcomeCarriesTheUnitsKeyAndTheAskingPlace) {
    UnitFixture f;
    f.unit->ready = true;
    std::vector<AdShowInfo> heard;
    f.unit->Show(std::make_shared<AdUnitPlace>("NearestAchive"),
                 [&](const AdShowInfo& info) { heard.push_back(info); });
    EXPECT_EQ(f.unit->UnitPlace()->StringValue(), "NearestAchive");
    f.Finish();
    ASSERT_EQ(heard.size(), 1U);
    ASSERT_NE(heard[0].Key, nullptr);
    EXPECT_EQ(heard[0].Key->StringValue(), "inter-key");
    EXPECT_EQ(heard[0].From->StringValue(), "NearestAchive");
}

TEST(AdUnitLogic, AHandlerMayAskForTheNextAdWhileItIsBeingAnswered) {
    UnitFixture f;
    int answers = 0;
    // Held in a std::function so that the lambda can pass itself to the next Show. That replaces
    // the unit's request while the handler of the old one is still running. The unit is not ready,
    // so each further answer needs another finished event: two events, two answers.
    std::function<void(const AdShowInfo&)> again = [&](const AdShowInfo&) {
        ++answers;
        f.unit->Show(std::make_shared<AdUnitPlace>("again"), again);
    };
    f.unit->Show(std::make_shared<AdUnitPlace>("first"), again);
    f.Finish();
    f.Finish();
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(f.unit->UnitPlace()->StringValue(), "again");
}

TEST(AdUnitLogic, FailedLoadsRetryThroughTheUnitsLoadAndASuccessfulLoadStartsAgainAtOne) {
    UnitFixture f;
    int loadedEvents = 0;
    f.unit->Loaded().Subscribe([&] { ++loadedEvents; });
    for (int i = 0; i < 3; ++i) {
        f.events->OnAdLoadFailed().Raise({}, nullptr);
    }
    // Each failure left one wait, and ending the three waits leads to three loads through the unit
    // itself.
    f.runner->EndAllWaits();
    EXPECT_EQ(*f.journal, (Journal{"load", "load", "load"}));
    // A successful load resets the retry count, so the failure after it waits 1 s again instead of
    // carrying on from the three before.
    f.events->OnAdLoaded().Raise({}, nullptr);
    f.events->OnAdLoadFailed().Raise({}, nullptr);
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(f.runner->Waits(), std::vector<double>{1});
}

TEST(AdUnitLogic, PaidImpressionsArePassedOnWithTheirRecord) {
    UnitFixture f;
    std::vector<std::shared_ptr<const Morvane::Ads::AdUnits::IAdInfo>> paid;
    f.unit->OnAdRevenuePaid().Subscribe([&](auto info) { paid.push_back(info); });
    f.events->OnAdRevenuePaid().Raise({}, nullptr);
    EXPECT_EQ(paid.size(), 1U);
    EXPECT_EQ(*f.journal, Journal{});  // a paid impression is no outcome
}

TEST(AdUnitLogic, EventsOfAnAdapterThatOutlivesItsUnitReachNoOne) {
    UnitFixture f;
    f.unit->Show(std::make_shared<AdUnitPlace>(), f.Recorder("caller"));
    // Drops the fixture's hold on the unit while the events object lives on. The unit has to
    // unsubscribe as it goes, or the events raised below would call into a destroyed object.
    f.unit.reset();
    f.Finish();
    f.events->OnAdLoadFailed().Raise({}, nullptr);
    EXPECT_EQ(*f.journal, Journal{});
    EXPECT_FALSE(f.events->OnAdFinished().HasSubscribers());
}

}  // namespace
