#include "engine/runtime/Engine.h"

#include <cassert>

#include "engine/io/Resources.h"
#include "engine/platform/IClock.h"
#include "engine/platform/IInputSource.h"
#include "engine/platform/IRenderer.h"

namespace engine {

Engine::Engine(EngineConfig config, Backend backend)
    : config_(std::move(config)),
      backend_(backend),
      store_(config_.storePath.empty() ? std::make_unique<KeyValueStore>()
                                       : std::make_unique<KeyValueStore>(config_.storePath)),
      resources_(std::make_unique<Resources>(config_.assetsDir)),
      wallClock_(*backend_.clock) {
    assert(backend_.clock != nullptr);
    application_.identifier = config_.applicationId;
    application_.systemLanguage = config_.language;
    screen_.width = config_.screenWidth;
    screen_.height = config_.screenHeight;

    Services& s = world_.services();
    s.application = &application_;
    s.analytics = backend_.analytics;
    s.audio = backend_.audio;
    s.haptics = backend_.haptics;
    s.input = &input_;
    s.store = store_.get();
    s.resources = resources_.get();
    s.scenes = &scenes_;
    s.screen = &screen_;
    s.tweens = &tweens_;
    s.wallClock = &wallClock_;
    lastClock_ = backend_.clock->Seconds();
}

Engine::~Engine() {
    // Components hear OnDisable/OnDestroy while every service they may touch still exists.
    tweens_.KillAll();
    for (GameObject* root : world_.Roots()) {
        world_.DestroyImmediate(*root);
    }
}

void Engine::RunFrame() {
    const double now = backend_.clock->Seconds();
    world_.time().BeginFrame(now - lastClock_);
    lastClock_ = now;
    scenes_.SetInFrame(true);

    input_.BeginFrame(backend_.input != nullptr ? backend_.input->Poll() : InputFrame{});
    ui_.Layout(world_);
    ui_.DispatchPointerEvents(world_, input_);
    world_.RunPendingStarts();
    world_.RunUpdates();
    world_.routines().ResumeDue();
    tweens_.Advance(world_.time().deltaTime(), world_.time().unscaledDeltaTime());
    world_.FlushDestroys();

    scenes_.SetInFrame(false);
    scenes_.ApplyPendingLoad();
    if (backend_.renderer != nullptr) {
        ui_.Layout(world_);
        ui_.Draw(world_, *backend_.renderer);
    }
}

void Engine::SetFocus(bool hasFocus) {
    application_.isFocused = hasFocus;
    world_.BroadcastFocus(hasFocus);
}

void Engine::SetPause(bool paused) {
    world_.BroadcastPause(paused);
}

void Engine::Quit() {
    if (quit_) {
        return;
    }
    quit_ = true;
    application_.Quit();
    world_.BroadcastQuit();
    store_->Save();
}

}  // namespace engine
