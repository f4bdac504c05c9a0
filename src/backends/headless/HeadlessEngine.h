#pragma once

#include <filesystem>
#include <memory>

#include "backends/desktop/FileAnalytics.h"
#include "backends/desktop/RecordingHaptics.h"
#include "backends/headless/NullRenderer.h"
#include "backends/headless/RecordingAudio.h"
#include "backends/headless/ScriptedInput.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Clocks.h"

namespace backends {

// The outside services a headless run may lend its engine (an ad network, web requests, the
// device's facts, settings); each may be null. The caller keeps them alive longer than the
// engine.
struct HeadlessServices {
    engine::IMediationSdk* mediation = nullptr;
    engine::IHttpClient* http = nullptr;
    engine::IDeviceInfo* device = nullptr;
    engine::Settings* settings = nullptr;
    engine::INotifications* notifications = nullptr;
    engine::IPrefsStorage* storage = nullptr;
    // Where the picture and the sound go instead of nowhere (a page's canvas and speakers).
    engine::IRenderer* renderer = nullptr;
    engine::IAudioOutput* audio = nullptr;
};

// The engine with no window: a manual clock, scripted input, a renderer that draws nothing, and
// recording sound and haptics. Tests, benchmarks and bots run the game on it.
class HeadlessEngine {
  public:
    static constexpr double kFrameSeconds = 1.0 / 120.0;

    // Events go to the analytics file when one is given (kept in memory either way).
    explicit HeadlessEngine(engine::EngineConfig config = DefaultConfig(),
                            std::filesystem::path analyticsFile = {},
                            HeadlessServices services = {});

    static engine::EngineConfig DefaultConfig();

    // Moves the clock by `seconds`, then runs one frame.
    void Step(double seconds = kFrameSeconds);
    void StepFrames(int frames);
    // Runs fixed frames until at least `seconds` of game time have passed.
    void Advance(double seconds);

    engine::Engine& engine() { return *engine_; }
    engine::World& world() { return engine_->world(); }
    engine::ManualClock& clock() { return clock_; }
    ScriptedInput& input() { return input_; }
    NullRenderer& renderer() { return renderer_; }
    RecordingAudio& audio() { return audio_; }
    RecordingHaptics& haptics() { return haptics_; }
    FileAnalytics& analytics() { return analytics_; }

  private:
    engine::ManualClock clock_;
    ScriptedInput input_;
    NullRenderer renderer_;
    RecordingAudio audio_;
    RecordingHaptics haptics_;
    FileAnalytics analytics_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace backends
