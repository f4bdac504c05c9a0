#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backends/desktop/TestAdNetworkConfig.h"
#include "backends/desktop/TestAdOverlay.h"
#include "backends/desktop/TestAdStage.h"
#include "backends/desktop/TestBannerView.h"
#include "backends/desktop/TestFullScreenUnit.h"
#include "engine/platform/IMediationSdk.h"

namespace backends {

// The built-in test ad network of the desktop: it behaves like a real mediation SDK, driven by
// the engine's frame loop. It starts after a short delay, loads full-screen ads with the
// configured fill and latency, shows them as an overlay drawn by the engine above everything,
// and keeps a banner strip at the bottom of the screen, which rests while a full-screen ad
// covers it. A rewarded ad is earned (completed) as its countdown runs out, closed or not; one
// left before then is never earned. Every notification arrives from the frame loop, never from
// inside the call that caused it; the one exception is a scripted Close, Click or ClickBanner,
// which stands for a tap and answers as the tap's pointer event would. Nothing is raised while
// the network is being destroyed.
//
// It draws in whatever world is current when it is first asked to, and again in the next
// world if that one goes: what was loading or showing in a world that has gone is forgotten.
class TestAdNetwork final : public engine::IMediationSdk, public engine::IMediationAdManager {
  public:
    enum class Showing { None, Interstitial, Rewarded };

    explicit TestAdNetwork(TestAdNetworkConfig config = {});
    ~TestAdNetwork() override;
    TestAdNetwork(const TestAdNetwork&) = delete;
    TestAdNetwork& operator=(const TestAdNetwork&) = delete;

    // Each listener hears success once, from the frame loop: after the start-up delay, or in
    // the next frame once the network has started.
    engine::IMediationAdManager& Start(StartListener onStarted) override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialUnit_.IsReady(); }
    void ShowInterstitial() override;
    void LoadRewarded() override;
    bool IsRewardedReady() const override { return rewardedUnit_.IsReady(); }
    void ShowRewarded() override;
    engine::IBannerView& Banner() override { return banner_; }
    std::string ErrorMessage(int code) const override;

    // Scripting, for tests and the automation protocol.
    // Whether loads from now on find an ad (a load already out keeps what it had).
    void SetFill(TestAdKind kind, bool fill);
    // Presses the overlay's close button; false (and nothing happens) while none is shown.
    bool Close();
    // Clicks the full-screen ad's card; false when no full-screen ad shows.
    bool Click();
    // Clicks the banner strip; false when it is not on the screen.
    bool ClickBanner();
    bool IsStarted() const { return started_; }
    Showing showing() const { return showing_; }
    // "none", "inter" or "rewarded".
    std::string_view ShowingName() const;
    bool BannerVisible() const { return banner_.IsVisible(); }
    // The overlay of the full-screen ad on the screen; null when none shows.
    const TestAdOverlay* overlay() const { return overlay_.Get(); }
    const TestAdNetworkConfig& config() const { return config_; }

  private:
    void FinishStart();
    void Show(TestAdKind kind);
    void FailShow(TestAdKind kind, const std::string& why);
    void CloseShowing();
    void OnStageGone();
    engine::FullScreenAdEvents& EventsOf(TestAdKind kind);
    TestFullScreenUnit& UnitOf(TestAdKind kind);

    TestAdNetworkConfig config_;
    TestAdStage stage_;
    TestFullScreenUnit interstitialUnit_;
    TestFullScreenUnit rewardedUnit_;
    TestBannerView banner_;
    std::vector<StartListener> waiting_;
    bool starting_ = false;
    bool started_ = false;
    Showing showing_ = Showing::None;
    engine::Ref<TestAdOverlay> overlay_;
    int creatives_ = 0;
};

}  // namespace backends
