#pragma once

#include "backends/desktop/TestAdNetworkConfig.h"
#include "backends/desktop/TestAdStage.h"
#include "backends/desktop/TestBannerStrip.h"
#include "engine/platform/IMediationSdk.h"

namespace backends {

// The test network's standard banner. It loads by itself once the network has started (a
// failed load tries again after the refresh interval), is ready from its first fill on, and
// while it is active and ready shows a strip at the bottom of the screen: an impression each
// time the strip appears (in the next frame), then a new creative and an impression every refresh
// interval. While a full-screen ad covers it, it rests: no impression and no refresh until the
// ad has gone, and then a whole interval to the next one.
class TestBannerView final : public engine::IBannerView {
  public:
    TestBannerView(TestAdStage& stage, const TestAdNetworkConfig& config)
        : stage_(stage), config_(config) {}
    ~TestBannerView() override;
    TestBannerView(const TestBannerView&) = delete;
    TestBannerView& operator=(const TestBannerView&) = delete;

    bool IsReady() const override { return loaded_; }
    // Asking for what already holds changes nothing: no second impression.
    void SetActive(bool active) override;
    bool IsActive() const override { return active_; }

    // The network has started: the first load goes out (once; again after the world went).
    void BeginLoading();
    bool IsVisible() const;
    // What a tap on the strip does; false while no strip shows.
    bool Press();
    // A full-screen ad is over it (true) or has gone (false).
    void SetCovered(bool covered);
    // The world went away with the strip and the timers.
    void OnStageGone();

  private:
    void Load();
    void Answer(bool filled, int code);
    void Reveal();
    void CountAppearance();
    void Conceal();
    void Refresh();
    void ScheduleRefresh();

    TestAdStage& stage_;
    const TestAdNetworkConfig& config_;
    engine::Ref<TestBannerStrip> strip_;
    engine::RoutineHandle loading_;  // a load out, or the wait before the next try
    engine::RoutineHandle refresh_;
    engine::RoutineHandle appeared_;  // the impression of the strip that just appeared
    bool loaded_ = false;
    bool active_ = false;
    bool visible_ = false;
    bool covered_ = false;
    bool unseen_ = false;  // it came up while covered: its appearance is not counted yet
    int creatives_ = 0;
};

}  // namespace backends
