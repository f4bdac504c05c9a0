#pragma once

#include <memory>
#include <string>

#include "app/Launch.h"
#include "app/automation/AutomationProtocol.h"
#include "backends/desktop/DesktopDeviceInfo.h"
#include "backends/desktop/FileNotifications.h"
#include "backends/desktop/TestAdNetwork.h"
#include "backends/headless/HeadlessEngine.h"
#include "backends/web/WebAudio.h"
#include "backends/web/WebCanvasRenderer.h"
#include "backends/web/WebHttpClient.h"
#include "backends/web/WebPrefsStorage.h"
#include "backends/web/portable/WebPointerQueue.h"
#include "engine/io/Settings.h"

namespace app::web {

// The game in a page. The page's animation frames drive it: each frame moves the engine's
// clock by the real time since the last one and runs one frame, so the automation protocol
// can also step the very same game in its fixed frames, between two animation frames, and
// read the same state as a headless run.
class WebApp {
  public:
    explicit WebApp(const LaunchSettings& settings);
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    // One animation frame at `nowMs` (the page's clock). Returns when the next one is wanted:
    // 0 at once (the next animation frame), or a delay in ms (input wakes it sooner); -1 once
    // the game has quit.
    double Frame(double nowMs);
    // One automation protocol line and its reply.
    const std::string& Command(const std::string& line);
    void Pointer(backends::web::WebPointerQueue::Kind kind, int pointer, engine::Vec2 at);
    void Scroll(float delta) { pointers_.PushScroll(delta); }
    void Key(engine::KeyPress key) { pointers_.PushKey(std::move(key)); }
    // A hidden page is paused, and the game saves its board and score as it pauses.
    void SetVisible(bool visible);
    void SetFocus(bool focused);
    void Redraw();
    // The page's window is now `cssWidth` x `cssHeight`: the game's screen takes its shape.
    // Returns the screen's height in game units (its width stays the same).
    int Resize(double cssWidth, double cssHeight);
    void Quit();

    backends::HeadlessEngine& host() { return *host_; }

  private:
    LaunchSettings settings_;
    engine::Settings gameSettings_;
    backends::web::WebHttpClient http_;
    backends::DesktopDeviceInfo device_;
    backends::FileNotifications notifications_;
    std::unique_ptr<backends::TestAdNetwork> ads_;
    backends::web::WebPrefsStorage storage_;
    backends::web::WebCanvasRenderer renderer_;
    backends::web::WebAudio audio_;
    std::unique_ptr<backends::HeadlessEngine> host_;
    std::unique_ptr<AutomationProtocol> protocol_;
    backends::web::WebPointerQueue pointers_;
    double lastMs_ = -1.0;
    bool visible_ = true;
    bool focused_ = true;
    std::string reply_;
};

}  // namespace app::web
