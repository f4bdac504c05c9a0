/*
 * Provides a mediation SDK, ad manager and banner that do nothing by themselves. The SDK hands out
 * its one manager from Start and reports the end of the start-up through the stored listener; the
 * manager answers from public flags and records load and show calls in order. Tests set the flags
 * and raise the notifications themselves.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/platform/IMediationSdk.h"

namespace mediation_testing {

// Readiness and visibility are separate: SetActive changes only active, and works on a banner that
// is not ready.
class FakeBannerView final : public engine::IBannerView {
  public:
    bool IsReady() const override { return ready; }
    void SetActive(bool on) override { active = on; }
    bool IsActive() const override { return active; }

    bool ready = false;
    bool active = false;
};

// An ad manager that records what it is asked and lets the test raise its notifications.
class FakeAdManager final : public engine::IMediationAdManager {
  public:
    // Loading only leaves a journal entry; the ready flag stays as the test set it.
    void LoadInterstitial() override { calls.emplace_back("load inter"); }
    bool IsInterstitialReady() const override { return interReady; }
    void ShowInterstitial() override { calls.emplace_back("show inter"); }
    void LoadRewarded() override { calls.emplace_back("load rewarded"); }
    bool IsRewardedReady() const override { return rewardedReady; }
    void ShowRewarded() override { calls.emplace_back("show rewarded"); }
    engine::IBannerView& Banner() override { return banner; }
    // Carries the code in the text, so 204 gives "no fill 204" and a test can follow it into
    // records and logs.
    std::string ErrorMessage(int code) const override { return "no fill " + std::to_string(code); }

    bool interReady = false;
    bool rewardedReady = false;
    FakeBannerView banner;
    std::vector<std::string> calls;
};

// An SDK whose start-up ends when the test says, or from inside Start when told to.
class FakeMediationSdk final : public engine::IMediationSdk {
  public:
    engine::IMediationAdManager& Start(StartListener onStarted) override {
        ++starts;
        listener = std::move(onStarted);
        // The listener then runs before Start has returned, so the caller has not yet received the
        // manager.
        if (endInsideStart) {
            listener(true, {});
        }
        return manager;
    }

    // Call only after Start, which stores the listener.
    void EndStartUp(bool success) { listener(success, success ? "" : "network unreachable"); }

    FakeAdManager manager;
    StartListener listener;
    int starts = 0;
    bool endInsideStart = false;
};

// Fills an impression with fixed unit and creative names that tests compare against; kind, revenue
// and network vary.
inline engine::ImpressionData Impression(engine::ImpressionData::AdKind kind, double revenue,
                                         std::string network = "GoogleAds") {
    engine::ImpressionData data;
    data.adUnitIdentifier = "unit-7";
    data.adKind = kind;
    data.networkName = std::move(network);
    data.creativeIdentifier = "creative-3";
    data.revenue = revenue;
    return data;
}

}  // namespace mediation_testing
