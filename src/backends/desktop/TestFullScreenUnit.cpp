#include "backends/desktop/TestFullScreenUnit.h"

#include <string>

#include "backends/desktop/TestAdErrors.h"
#include "engine/core/Log.h"

namespace backends {

void TestFullScreenUnit::Load(bool networkStarted) {
    if (state_ != State::Empty) {
        return;
    }
    // Decided now: a fill change while a load is out applies to the next one.
    const bool filled = networkStarted && config_.fill;
    const int code = networkStarted ? config_.failureCode : TestAdErrors::kNotStarted;
    const double latency = networkStarted ? config_.loadLatency : 0.0;
    pending_ = stage_.After(latency, [this, filled, code] { Answer(filled, code); });
    if (!pending_) {
        engine::Debug::LogError("Test ads: no running world to load a " +
                                std::string(TestAdKindName(kind_)) + " ad in");
        return;
    }
    state_ = State::Loading;
}

void TestFullScreenUnit::Answer(bool filled, int code) {
    pending_ = {};
    // The state changes first: a handler that loads again at once must be heard.
    if (filled) {
        state_ = State::Ready;
        events_.loaded.Raise();
    } else {
        state_ = State::Empty;
        events_.loadFailed.Raise(code);
    }
}

void TestFullScreenUnit::TakeAd() {
    if (state_ == State::Ready) {
        state_ = State::Empty;
    }
}

void TestFullScreenUnit::OnStageGone() {
    pending_ = {};
    if (state_ == State::Loading) {
        state_ = State::Empty;
    }
}

}  // namespace backends
