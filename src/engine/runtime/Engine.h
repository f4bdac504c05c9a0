#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/KeyValueStore.h"
#include "engine/runtime/FrameActivity.h"
#include "engine/time/WallClock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/DrawRecording.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class IAnalytics;
class IAudioOutput;
class IClock;
class IHaptics;
class IHttpClient;
class IMediationSdk;
class INotifications;
class IDeviceInfo;
class Settings;
class IInputSource;
class IPrefsStorage;
class IRenderer;
class Resources;

struct EngineConfig {
    std::filesystem::path assetsDir;
    // Where the store lives; empty keeps it in memory only.
    std::filesystem::path storePath;
    std::string applicationId = "com.numbers.game";
    SystemLanguage language = SystemLanguage::English;
    bool languageGiven = false;  // `language` came from the command line, not the system
    int screenWidth = 540;
    int screenHeight = 960;
};

// The platform pieces a backend lends the engine; the engine owns none of them.
struct Backend {
    IClock* clock = nullptr;                  // required
    IInputSource* input = nullptr;            // optional: no input at all
    IRenderer* renderer = nullptr;            // optional: nothing is drawn
    IAudioOutput* audio = nullptr;            // optional: silence
    IHaptics* haptics = nullptr;              // optional: no motor
    IAnalytics* analytics = nullptr;          // optional: events go nowhere
    IMediationSdk* mediation = nullptr;       // optional: no ad network
    IHttpClient* http = nullptr;              // optional: no web requests are made
    IDeviceInfo* device = nullptr;            // optional: nothing is known of the device
    Settings* settings = nullptr;             // optional: every setting at its default
    INotifications* notifications = nullptr;  // optional: reminders go nowhere
    IPrefsStorage* storage = nullptr;  // optional: the store lives here instead of at storePath
};

// The engine: a world and its services, and the frame that drives them.
class Engine {
  public:
    Engine(EngineConfig config, Backend backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One frame: input and pointer events, Starts, Updates, routines, tweens, deferred
    // destroys, a pending scene load, layout and drawing.
    void RunFrame();

    // Low-power drawing, for a window: each frame's drawing is recorded and handed to the
    // renderer only when it differs from the last one handed over (or a redraw was asked
    // for). Off, every frame draws, as headless runs and screenshots want.
    void SetDrawOnlyChanges(bool on);
    // The renderer lost its picture (the window was exposed, resized, its device reset): the
    // next frame draws whatever it holds.
    void RequestRedraw() { redrawRequested_ = true; }
    // Whether the last frame handed a picture to the renderer.
    bool DrewLastFrame() const { return drewLastFrame_; }
    // What the next frames need: full rate while anything moves (tweens, routines that wait
    // a frame, animator transitions, particles, a scroll view in motion, a held pointer,
    // Starts to run, a frame that just drew a change), else when the earliest timed wait
    // falls due. The game runs exactly the same frames whatever the loop makes of it.
    FrameActivity Activity();

    void SetFocus(bool hasFocus);
    void SetPause(bool paused);
    // The normal way out: every component hears of it, then the store is saved.
    void Quit();
    bool QuitRequested() const { return application_.quitRequested(); }
    bool HasQuit() const { return quit_; }

    World& world() { return world_; }
    Application& application() { return application_; }
    Screen& screen() { return screen_; }
    SceneManager& scenes() { return scenes_; }
    TweenManager& tweens() { return tweens_; }
    Input& input() { return input_; }
    UiSystem& ui() { return ui_; }
    KeyValueStore& store() { return *store_; }
    Resources& resources() { return *resources_; }
    WallClock& wallClock() { return wallClock_; }
    const EngineConfig& config() const { return config_; }
    const Backend& backend() const { return backend_; }

  private:
    EngineConfig config_;
    Backend backend_;
    World world_;
    Application application_;
    Screen screen_;
    SceneManager scenes_{world_};
    TweenManager tweens_;
    Input input_;
    UiSystem ui_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<Resources> resources_;
    WallClock wallClock_;
    double lastClock_ = 0.0;
    DrawRecording recording_;  // this frame's drawing
    DrawRecording shown_;      // the last one handed to the renderer
    bool drawOnlyChanges_ = false;
    bool redrawRequested_ = true;
    bool drewLastFrame_ = false;
    bool quit_ = false;
};

}  // namespace engine
