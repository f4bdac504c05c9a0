/*
 * Runs the network from start-up to the end of a full-screen ad, with each delay and next-frame
 * answer timed on the stage. Start and FinishStart set started_, which is handed to the units on
 * every load. Show takes a loaded ad from its unit, puts up the overlay and covers the banner, and
 * CloseShowing undoes that. overlay_ and showing_ are set and cleared together and hold the one
 * full-screen ad allowed at a time. When the world goes, OnStageGone drops what was showing but
 * leaves started_ set, so a later call carries on in a new world.
 */
#include "backends/desktop/TestAdNetwork.h"

#include <utility>

#include "backends/desktop/TestAdErrors.h"
#include "backends/desktop/TestAdImpression.h"
#include "engine/core/Log.h"

namespace backends {

namespace {

TestAdNetwork::Showing ShowingOf(TestAdKind kind) {
    return kind == TestAdKind::Rewarded ? TestAdNetwork::Showing::Rewarded
                                        : TestAdNetwork::Showing::Interstitial;
}

}  // namespace

// config is moved from first, so the other members are given config_. config_ and stage_ are
// declared before the units and the banner, so both exist when those are built from them.
TestAdNetwork::TestAdNetwork(TestAdNetworkConfig config)
    : config_(std::move(config)),
      stage_([this] { OnStageGone(); }),
      interstitialUnit_(TestAdKind::Interstitial, stage_, config_.interstitial, interstitial),
      rewardedUnit_(TestAdKind::Rewarded, stage_, config_.rewarded, rewarded),
      banner_(stage_, config_) {}

TestAdNetwork::~TestAdNetwork() {
    // Nothing is raised from here: whoever listens may be going away too.
    if (TestAdOverlay* overlay = overlay_.Get()) {
        // The overlay's callbacks capture this network; Dismiss clears them, so no later tap
        // reaches a destroyed object.
        overlay->Dismiss();
    }
    // Timers also capture this. They are stopped while every member is still alive, before the
    // units and the banner are destroyed.
    stage_.Shutdown();
}

engine::IMediationAdManager& TestAdNetwork::Start(StartListener onStarted) {
    // After makes a new host when the old world has gone, so an empty handle here means that no
    // world runs; the listener is then dropped.
    if (started_) {
        // Already up (perhaps in a world that has gone since): the banner picks up again.
        const engine::RoutineHandle answer = stage_.After(0.0, [listener = std::move(onStarted)] {
            if (listener) {
                listener(true, "");
            }
        });
        if (!answer) {
            engine::Debug::LogError("Test ads: started with no running world to answer from");
            return *this;
        }
        banner_.BeginLoading();
        return *this;
    }
    // Checked before queueing, so a listener is kept only when a timer can be set to answer it.
    if (!stage_.Ensure()) {
        engine::Debug::LogError("Test ads: started with no running world; the start-up cannot end");
        return *this;
    }
    waiting_.push_back(std::move(onStarted));
    // One timer serves all who wait: three calls within the delay queue three listeners, and
    // FinishStart answers them in the order they came.
    if (!starting_) {
        starting_ = true;
        stage_.After(config_.startDelay, [this] { FinishStart(); });
    }
    return *this;
}

void TestAdNetwork::FinishStart() {
    starting_ = false;
    started_ = true;
    engine::Debug::Log("Test ads: the test network has started");
    banner_.BeginLoading();
    std::vector<StartListener> listeners;
    // Swapped into a local list, so waiting_ is already empty and the loop walks no member while
    // listeners call back in. started_ is set by now, so a listener may load an ad at once.
    listeners.swap(waiting_);
    for (const StartListener& listener : listeners) {
        if (listener) {
            listener(true, "");
        }
    }
}

void TestAdNetwork::LoadInterstitial() {
    interstitialUnit_.Load(started_);
}

void TestAdNetwork::LoadRewarded() {
    rewardedUnit_.Load(started_);
}

void TestAdNetwork::ShowInterstitial() {
    Show(TestAdKind::Interstitial);
}

void TestAdNetwork::ShowRewarded() {
    Show(TestAdKind::Rewarded);
}

// The checks come first and change nothing. Each refusal goes through FailShow, so the caller
// hears of it as an event.
void TestAdNetwork::Show(TestAdKind kind) {
    TestFullScreenUnit& unit = UnitOf(kind);
    const std::string kindName(TestAdKindName(kind));
    if (showing_ != Showing::None) {
        FailShow(kind, "Another ad is already showing");
        return;
    }
    if (!unit.IsReady()) {
        FailShow(kind, "No " + kindName + " ad is ready to show");
        return;
    }
    if (!stage_.Ensure()) {
        FailShow(kind, "No screen to show the ad on");
        return;
    }
    // After the last check, so a refused show leaves the loaded ad in its unit.
    unit.TakeAd();
    const TestAdUnitConfig& config = config_.Unit(kind);
    TestAdOverlayContent content;
    content.kindTitle = kind == TestAdKind::Rewarded ? "Rewarded video" : "Interstitial";
    content.networkName = config.networkName;
    content.rewarded = kind == TestAdKind::Rewarded;
    content.countdownSeconds = config_.closeCountdown;
    TestAdOverlay& overlay = TestAdOverlay::Create(*stage_.root(), content);
    overlay.onCardClicked = [this, kind] { EventsOf(kind).clicked.Raise(); };
    overlay.onCloseClicked = [this] { CloseShowing(); };
    if (kind == TestAdKind::Rewarded) {
        // Earned the moment the countdown says so: a player who then closes the window keeps
        // it, and one who leaves before has not earned it.
        overlay.onCountdownEnded = [this] { rewarded.completed.Raise(); };
    }
    overlay_ = &overlay;
    // Set in the same call, not in the next frame, so a second Show right after this one is
    // refused.
    showing_ = ShowingOf(kind);
    banner_.SetCovered(true);

    // The counter is shared by both kinds: the first ad gets 1, the next 2. The data is copied
    // into the callback below.
    const engine::ImpressionData data = TestAdImpression(kind, config, ++creatives_);
    // Shown and paid once the overlay is on the screen, in the next frame; the countdown to
    // the close button starts then too.
    stage_.After(0.0, [this, kind, data, shownOverlay = overlay_] {
        // An ad closed or replaced before this frame no longer matches overlay_, and then neither
        // shown nor impression is raised.
        TestAdOverlay* current = shownOverlay.Get();
        if (current == nullptr || current != overlay_.Get()) {
            return;
        }
        current->BeginCountdown();
        engine::FullScreenAdEvents& events = EventsOf(kind);
        events.shown.Raise();
        events.impression.Raise(data);
    });
}

void TestAdNetwork::FailShow(TestAdKind kind, const std::string& why) {
    engine::Debug::LogWarning("Test ads: cannot show the " + std::string(TestAdKindName(kind)) +
                              " ad: " + why);
    // The lambda holds its own copy of why, since callers pass temporaries that are gone by the
    // next frame. After gets a copy of raise, so it can still be called here when no timer could
    // be set.
    const auto raise = [this, kind, why] { EventsOf(kind).showFailed.Raise(why); };
    if (!stage_.After(0.0, raise)) {
        // No frame loop to answer from: better now than never.
        raise();
    }
}

void TestAdNetwork::CloseShowing() {
    TestAdOverlay* overlay = overlay_.Get();
    if (overlay == nullptr || showing_ == Showing::None) {
        return;
    }
    // Read before showing_ is reset, as it picks whose closed event is raised at the end.
    const bool rewardedShowing = showing_ == Showing::Rewarded;
    // Gone before anyone hears of it, so a handler may show the next ad at once.
    overlay->Dismiss();
    overlay_.Reset();
    showing_ = Showing::None;
    banner_.SetCovered(false);
    (rewardedShowing ? rewarded : interstitial).closed.Raise();
}

bool TestAdNetwork::Close() {
    TestAdOverlay* overlay = overlay_.Get();
    return overlay != nullptr && overlay->PressClose();
}

bool TestAdNetwork::Click() {
    TestAdOverlay* overlay = overlay_.Get();
    return overlay != nullptr && overlay->PressCard();
}

bool TestAdNetwork::ClickBanner() {
    return banner_.Press();
}

void TestAdNetwork::SetFill(TestAdKind kind, bool fill) {
    config_.Unit(kind).fill = fill;
}

std::string_view TestAdNetwork::ShowingName() const {
    switch (showing_) {
        case Showing::None:
            return "none";
        case Showing::Interstitial:
            return "inter";
        case Showing::Rewarded:
            return "rewarded";
    }
    // Reached only by a value outside the enum.
    return "none";
}

std::string TestAdNetwork::ErrorMessage(int code) const {
    return TestAdErrors::Message(code);
}

void TestAdNetwork::OnStageGone() {
    overlay_.Reset();
    showing_ = Showing::None;
    interstitialUnit_.OnStageGone();
    rewardedUnit_.OnStageGone();
    banner_.OnStageGone();
    // Clearing starting_ lets the next Start set a new timer; left set, that call would only queue
    // its listener behind a timer that went with the world.
    if (!started_) {
        // Those listeners belonged to the world that went.
        starting_ = false;
        waiting_.clear();
    }
}

// Anything but Rewarded, Banner included, gives the interstitial events, so callers pass only the
// two full-screen kinds.
engine::FullScreenAdEvents& TestAdNetwork::EventsOf(TestAdKind kind) {
    return kind == TestAdKind::Rewarded ? rewarded : interstitial;
}

TestFullScreenUnit& TestAdNetwork::UnitOf(TestAdKind kind) {
    return kind == TestAdKind::Rewarded ? rewardedUnit_ : interstitialUnit_;
}

}  // namespace backends
