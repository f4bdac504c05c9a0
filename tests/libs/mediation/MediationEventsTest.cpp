/*
 * Checks the adapters that turn an ad manager's notifications for interstitials, rewarded ads and
 * banners into the common ad unit events. A test raises a notification on the fake manager, the
 * adapter translates it, and EventJournal writes down what comes out, so the expected lines show
 * both mapping and order. The last tests cover AdInfo, the record that an adapter builds from an
 * impression.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "libs/mediation/AdInfo.h"
#include "libs/mediation/FakeMediationSdk.h"
#include "libs/mediation/MediationSdkBannerAdEvents.h"
#include "libs/mediation/MediationSdkInterEvents.h"
#include "libs/mediation/MediationSdkRewardAdEvents.h"

namespace {

using engine::ImpressionData;
using mediation_testing::FakeAdManager;
using mediation_testing::Impression;
using MediationWrapper::AdInfo;
using Morvane::Ads::AdUnits::IAdInfo;
using Morvane::Ads::AdUnits::IAdUnitEvents;
using AdKind = ImpressionData::AdKind;

// Writes each of the seven events into a journal, with the format of its record if it has one.
struct EventJournal {
    // The listeners capture this and are not removed here, so the journal must stay at its address
    // and no event may be raised once it is gone.
    explicit EventJournal(IAdUnitEvents& events) {
        // Makes one listener per event name. An event without a record gives just the name, one
        // with a record adds its format, as in "paid interstitial"; the record is stored either
        // way, null included.
        auto info = [this](const char* name) {
            return [this, name](const std::string&, IAdUnitEvents::Info record) {
                lines.push_back(std::string(name) + (record ? " " + record->AdFormat() : ""));
                records.push_back(record);
            };
        };
        events.OnAdRevenuePaid().Subscribe(info("paid"));
        events.OnAdLoaded().Subscribe(info("loaded"));
        events.OnAdLoadFailed().Subscribe([this](const std::string&, IAdUnitEvents::Error e) {
            lines.push_back("load failed " + std::to_string(e->MediatedNetworkErrorCode()) + " " +
                            e->MediatedNetworkErrorMessage());
        });
        events.OnAdFinished().Subscribe(info("finished"));
        events.OnAdClicked().Subscribe(info("clicked"));
        events.OnAdHidden().Subscribe(info("hidden"));
        events.OnAdDisplayFailed().Subscribe(
            [this](const std::string& text, IAdUnitEvents::Error e, IAdUnitEvents::Info i) {
                // The suffix appears if either record is set, so a line without it shows that both
                // were null.
                lines.push_back("display failed " + text + (e || i ? " with records" : ""));
            });
    }
    std::vector<std::string> lines;
    std::vector<IAdUnitEvents::Info> records;
};

using Lines = std::vector<std::string>;

TEST(MediationSdkInterEvents, ShownThenPaidThenClosedAreFinishedPaidAndHidden) {
    auto manager = std::make_shared<FakeAdManager>();
    MediationWrapper::MediationSdkInterEvents events(manager);
    EventJournal journal(events);
    auto& sdk = manager->interstitial;
    sdk.loaded.Raise();
    sdk.shown.Raise();
    sdk.impression.Raise(Impression(AdKind::Interstitial, 0.004));
    sdk.clicked.Raise();
    sdk.closed.Raise();
    // Gives no line: an interstitial counts as finished once it is shown, so seven notifications
    // make six lines.
    sdk.completed.Raise();
    sdk.showFailed.Raise("expired");
    EXPECT_EQ(journal.lines, (Lines{"loaded", "finished", "paid interstitial", "clicked", "hidden",
                                    "display failed expired"}));
}

TEST(MediationSdkInterEvents, AFailedLoadCarriesTheCodeAndTheNetworksMessageIntoTheLog) {
    auto manager = std::make_shared<FakeAdManager>();
    MediationWrapper::MediationSdkInterEvents events(manager);
    EventJournal journal(events);
    engine::LogCapture log;
    // The adapter asks the manager for the text of code 204, and the same message must reach both
    // the event and the error log.
    manager->interstitial.loadFailed.Raise(204);
    EXPECT_EQ(journal.lines, Lines{"load failed 204 no fill 204"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no fill 204"));
}

TEST(MediationSdkRewardAdEvents, OnlyTheEarnedRewardFinishesAndAClickIsClickedThenHidden) {
    auto manager = std::make_shared<FakeAdManager>();
    MediationWrapper::MediationSdkRewardAdEvents events(manager);
    EventJournal journal(events);
    auto& sdk = manager->rewarded;
    // Unlike for an interstitial, neither shown nor closed produces an event for a rewarded ad.
    sdk.shown.Raise();
    sdk.closed.Raise();
    manager->interstitial.completed.Raise();  // another kind's notification
    EXPECT_EQ(journal.lines, Lines{}) << "an ad on the screen has earned nothing yet";
    sdk.completed.Raise();
    EXPECT_EQ(journal.lines, Lines{"finished"});
    // One click makes two events, and their order matters: clicked comes first, then hidden.
    sdk.clicked.Raise();
    EXPECT_EQ(journal.lines, (Lines{"finished", "clicked", "hidden"}));
}

TEST(MediationSdkBannerAdEvents, AnImpressionIsPaidThenFinishedWithTwoEqualRecordsOfItsOwn) {
    auto manager = std::make_shared<FakeAdManager>();
    MediationWrapper::MediationSdkBannerAdEvents events(manager);
    EventJournal journal(events);
    manager->banner.loaded.Raise();
    // This single notification produces both the paid and the finished event.
    manager->banner.impression.Raise(Impression(AdKind::Banner, 0.0001));
    manager->banner.clicked.Raise();
    manager->banner.failed.Raise(3);
    EXPECT_EQ(journal.lines, (Lines{"loaded", "paid banner", "finished banner", "clicked",
                                    "load failed 3 no fill 3"}));
    // Only events of the info kind add to records: index 0 is the null of "loaded", 1 is paid and
    // 2 is finished.
    const auto& paid = journal.records[1];
    const auto& finished = journal.records[2];
    ASSERT_TRUE(paid && finished);
    // Compares addresses: the two events carry separate objects, whose contents the next checks
    // find equal.
    EXPECT_NE(paid, finished);
    EXPECT_EQ(paid->AdUnitIdentifier(), finished->AdUnitIdentifier());
    EXPECT_EQ(paid->NetworkName(), finished->NetworkName());
    EXPECT_EQ(paid->CreativeIdentifier(), finished->CreativeIdentifier());
    EXPECT_DOUBLE_EQ(paid->Revenue(), finished->Revenue());
}

TEST(MediationSdkEvents, NoRecordIsMadeForAnEventNobodyListensTo) {
    auto manager = std::make_shared<FakeAdManager>();
    // No journal is attached, so the adapter's events have no subscribers.
    MediationWrapper::MediationSdkInterEvents events(manager);
    engine::LogCapture log;
    manager->interstitial.loadFailed.Raise(5);  // its record would log the network's message
    // Building the error record is what logs the message, so an empty log shows that none was
    // built.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0U);
}

TEST(MediationSdkEvents, AnAdapterThatIsGoneNoLongerListensToTheManager) {
    auto manager = std::make_shared<FakeAdManager>();
    {
        // Both adapters are destroyed at the end of this block while the manager lives on, so
        // subscriptions left behind would still be visible on it.
        MediationWrapper::MediationSdkRewardAdEvents rewarded(manager);
        MediationWrapper::MediationSdkBannerAdEvents banner(manager);
    }
    EXPECT_FALSE(manager->rewarded.clicked.HasSubscribers());
    EXPECT_FALSE(manager->banner.impression.HasSubscribers());
}

TEST(AdInfo, NamesEachAdKindAndLeavesWhatTheNetworkDoesNotSayUndefined) {
    const std::vector<std::pair<AdKind, std::string>> kinds{{AdKind::Banner, "banner"},
                                                            {AdKind::Interstitial, "interstitial"},
                                                            {AdKind::Rewarded, "rewarded"},
                                                            {AdKind::Native, "native"},
                                                            {AdKind::None, "none"}};
    for (const auto& [kind, name] : kinds) {
        const AdInfo info(Impression(kind, 0.0012, "GoogleAds"));
        EXPECT_EQ(info.AdFormat(), name);
        EXPECT_EQ(info.AdUnitIdentifier(), "unit-7");
        EXPECT_EQ(info.NetworkName(), "GoogleAds");
        EXPECT_EQ(info.CreativeIdentifier(), "creative-3");
        EXPECT_DOUBLE_EQ(info.Revenue(), 0.0012);
        // An impression has no source for these four, so they read "Undefined" rather than being
        // empty.
        for (const std::string& field :
             {info.NetworkPlacement(), info.Placement(), info.RevenuePrecision(), info.DspName()}) {
            EXPECT_EQ(field, "Undefined");
        }
    }
}

TEST(AdInfo, AnUnknownAdKindIsRejectedAndTheAdapterDropsThatImpression) {
    const auto unknown = static_cast<AdKind>(9);
    // The constructor throws, so no record with an invented format name can exist.
    EXPECT_THROW(AdInfo{Impression(unknown, 1.0)}, std::invalid_argument);

    auto manager = std::make_shared<FakeAdManager>();
    MediationWrapper::MediationSdkInterEvents events(manager);
    EventJournal journal(events);
    engine::LogCapture log;
    // The same exception must not escape from Raise: the adapter logs an error and sends no paid
    // event.
    manager->interstitial.impression.Raise(Impression(unknown, 1.0));
    EXPECT_EQ(journal.lines, Lines{});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Impression dropped"));
}

}  // namespace
