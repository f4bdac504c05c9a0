#include "app/web/WebApp.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "scenes/GameScene.h"

namespace app::web {

namespace {

std::filesystem::path InData(const LaunchSettings& settings, std::string_view name) {
    return settings.dataDir / name;
}

// At rest the page still ticks, this often, so that what the game polls (a countdown on
// screen, an ad network starting) moves on while the processor sleeps; well under the game
// clock's longest step, so it keeps pace with the real one.
constexpr double kRestingTickMs = 250.0;

}  // namespace

WebApp::WebApp(const LaunchSettings& settings)
    : settings_(settings),
      gameSettings_(engine::Settings::Load(settings.config.assetsDir / "config" / "settings.json",
                                           InData(settings, engine::Settings::kFileName))),
      device_(InData(settings, backends::DesktopDeviceInfo::kIdFileName)),
      notifications_(InData(settings, "notifications.json")),
      ads_(std::make_unique<backends::TestAdNetwork>(
          backends::TestAdNetworkConfig::FromJson(gameSettings_.Object("testAds")))),
      storage_(InData(settings, "prefs.json")) {
    backends::HeadlessServices services;
    services.settings = &gameSettings_;
    services.http = &http_;
    services.device = &device_;
    services.notifications = &notifications_;
    services.mediation = ads_.get();
    services.storage = &storage_;
    services.renderer = &renderer_;
    services.audio = &audio_;
    // Design events stay in memory: a file of them in the data folder would be saved whole
    // to the browser's storage at every save, growing all the while.
    host_ = std::make_unique<backends::HeadlessEngine>(settings.config, std::filesystem::path(),
                                                       services);
    audio_.RecordInto(&host_->audio());
    StartGame(host_->engine(), settings);
    // A board at rest costs the page nothing: only a changed picture is drawn.
    host_->engine().SetDrawOnlyChanges(true);
    protocol_ = std::make_unique<AutomationProtocol>(
        *host_,
        [](const std::string& /*path*/, std::string& error) {
            error = "a page takes no screenshots of its own; the browser takes them";
            return false;
        },
        settings.dataDir);
}

double WebApp::Frame(double nowMs) {
    engine::Engine& engine = host_->engine();
    if (engine.HasQuit()) {
        return -1.0;
    }
    const double seconds = lastMs_ < 0.0 ? 0.0 : std::max(0.0, (nowMs - lastMs_) / 1000.0);
    lastMs_ = nowMs;
    pointers_.ApplyTo(host_->input());
    host_->Step(seconds);
    if (engine.QuitRequested()) {
        Quit();
        return -1.0;
    }
    const engine::FrameActivity activity = engine.Activity();
    if (activity.busy || !pointers_.Empty()) {
        return 0.0;
    }
    return std::min(kRestingTickMs, activity.nextDueIn.value_or(kRestingTickMs / 1000.0) * 1000.0);
}

const std::string& WebApp::Command(const std::string& line) {
    reply_ = protocol_->Handle(line);
    if (protocol_->finished()) {
        Quit();
    }
    // The protocol's frames moved the picture on: the next animation frame shows it.
    host_->engine().RequestRedraw();
    return reply_;
}

void WebApp::Pointer(backends::web::WebPointerQueue::Kind kind, int pointer, engine::Vec2 at) {
    pointers_.Push(kind, pointer, at);
}

void WebApp::SetVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    visible_ = visible;
    engine::Engine& engine = host_->engine();
    if (!visible) {
        if (focused_) {
            engine.SetFocus(false);
        }
        engine.SetPause(true);
        // Whatever the game left unsaved goes with it, and the reminders it planned as it lost
        // focus: a hidden page may never come back.
        engine.store().Save();
        backends::web::WebPrefsStorage::SaveFolder();
    } else {
        engine.SetPause(false);
        if (focused_) {
            engine.SetFocus(true);
        }
        // The time away is no frame of the game's.
        lastMs_ = -1.0;
        engine.RequestRedraw();
    }
}

void WebApp::SetFocus(bool focused) {
    if (focused == focused_) {
        return;
    }
    focused_ = focused;
    if (visible_) {
        host_->engine().SetFocus(focused);
    }
}

void WebApp::Redraw() {
    renderer_.ForgetFits();
    host_->engine().RequestRedraw();
}

int WebApp::Resize(double cssWidth, double cssHeight) {
    const engine::Screen::Size shaped = engine::Screen::ShapedFor(cssWidth, cssHeight);
    engine::Screen& screen = host_->engine().screen();
    screen.width = shaped.width;
    screen.height = shaped.height;
    // The canvas was cleared as it took its new size.
    host_->engine().RequestRedraw();
    return screen.height;
}

void WebApp::Quit() {
    host_->engine().Quit();
}

}  // namespace app::web
