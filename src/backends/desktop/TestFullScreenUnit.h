#pragma once

#include "backends/desktop/TestAdNetworkConfig.h"
#include "backends/desktop/TestAdStage.h"
#include "engine/platform/IMediationSdk.h"

namespace backends {

// The loading side of one full-screen kind of the test network: empty, loading, or holding an
// ad that is ready until it is shown. Loads answer from the frame loop after the configured
// latency, with the fill the settings had when the load began.
class TestFullScreenUnit {
  public:
    TestFullScreenUnit(TestAdKind kind, TestAdStage& stage, const TestAdUnitConfig& config,
                       engine::FullScreenAdEvents& events)
        : kind_(kind), stage_(stage), config_(config), events_(events) {}

    // Harmless while loading or ready: nothing more is asked of the network then.
    void Load(bool networkStarted);
    bool IsReady() const { return state_ == State::Ready; }
    bool IsLoading() const { return state_ == State::Loading; }
    // The ready ad goes on the screen; the next show needs a new load.
    void TakeAd();
    // The world went away with the load's timer: the load is forgotten, a ready ad is kept.
    void OnStageGone();

  private:
    enum class State { Empty, Loading, Ready };

    void Answer(bool filled, int code);

    TestAdKind kind_;
    TestAdStage& stage_;
    const TestAdUnitConfig& config_;
    engine::FullScreenAdEvents& events_;
    State state_ = State::Empty;
    engine::RoutineHandle pending_;
};

}  // namespace backends
