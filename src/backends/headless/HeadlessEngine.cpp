/*
 * Wires the in-memory devices into an engine and drives it by hand: time moves only when a step
 * advances the manual clock, and each step runs one frame. A lent renderer or audio output
 * replaces the built-in one, whose records then stay empty.
 */
#include "backends/headless/HeadlessEngine.h"

#include <cmath>

namespace backends {

engine::EngineConfig HeadlessEngine::DefaultConfig() {
    return engine::EngineConfig{};
}

HeadlessEngine::HeadlessEngine(engine::EngineConfig config, std::filesystem::path analyticsFile,
                               HeadlessServices services)
    : analytics_(std::move(analyticsFile)),
      engine_(std::make_unique<engine::Engine>(
          std::move(config),
          engine::Backend{&clock_, &input_,
                          services.renderer != nullptr ? services.renderer : &renderer_,
                          services.audio != nullptr ? services.audio : &audio_, &haptics_,
                          &analytics_, services.mediation, services.http, services.device,
                          services.settings, services.notifications, services.storage})) {
    // Must follow construction: the engine takes the analytics, and the clock comes from the
    // engine.
    analytics_.SetClock(&engine_->wallClock());
}

void HeadlessEngine::Step(double seconds) {
    clock_.Advance(seconds);
    engine_->RunFrame();
}

void HeadlessEngine::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        Step();
    }
}

void HeadlessEngine::Advance(double seconds) {
    // Whole frames: a fixed step keeps runs repeatable; the small allowance absorbs rounding.
    const auto frames = static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6));
    // For example, 0.02 s is 2.4 frames and runs 3; zero or less runs none.
    StepFrames(frames);
}

}  // namespace backends
