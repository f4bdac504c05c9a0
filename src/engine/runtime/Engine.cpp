/*
 * Joins the backend's pieces and the engine's own parts into one service table, then drives the
 * world a frame at a time from the backend's clock. The table holds plain pointers, so the lent
 * objects must outlive the engine. RunFrame measures the time step, turns input into pointer
 * events, runs game code, and draws last. Activity then reads what that frame left behind to tell
 * the loop how soon the next one is needed, and Quit tells the components before it saves the
 * store.
 */
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/io/Resources.h"
#include "engine/platform/IClock.h"
#include "engine/platform/IHttpClient.h"
#include "engine/platform/IInputSource.h"
#include "engine/platform/IRenderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {

// A lent storage wins over storePath, which is then ignored.
std::unique_ptr<KeyValueStore> OpenStore(const EngineConfig& config, const Backend& backend) {
    if (backend.storage != nullptr) {
        return std::make_unique<KeyValueStore>(*backend.storage, "in the browser's storage");
    }
#if NUMBERS_WEB
    // A page has no SQLite: its store is the browser's storage, lent by the backend.
    (void)config;
    return std::make_unique<KeyValueStore>();
#else
    return config.storePath.empty() ? std::make_unique<KeyValueStore>()
                                    : std::make_unique<KeyValueStore>(config.storePath);
#endif
}

}  // namespace

// Members initialise in the order the header declares them: config_ and backend_ stand before
// store_, resources_ and wallClock_, which read them. Moving those declarations would hand
// OpenStore unset values.
Engine::Engine(EngineConfig config, Backend backend)
    : config_(std::move(config)),
      backend_(backend),
      store_(OpenStore(config_, backend_)),
      resources_(std::make_unique<Resources>(config_.assetsDir)),
      wallClock_(*backend_.clock) {
    assert(backend_.clock != nullptr);
    application_.identifier = config_.applicationId;
    application_.systemLanguage = config_.language;
    application_.languageGiven = config_.languageGiven;
    screen_.width = config_.screenWidth;
    screen_.height = config_.screenHeight;

    // Several entries are addresses of this engine's own members, so a copied engine's world would
    // still point into the first one.
    Services& s = world_.services();
    s.application = &application_;
    s.analytics = backend_.analytics;
    s.audio = backend_.audio;
    s.haptics = backend_.haptics;
    s.mediation = backend_.mediation;
    s.http = backend_.http;
    s.device = backend_.device;
    s.settings = backend_.settings;
    s.notifications = backend_.notifications;
    s.input = &input_;
    s.store = store_.get();
    s.resources = resources_.get();
    s.scenes = &scenes_;
    s.screen = &screen_;
    s.tweens = &tweens_;
    s.wallClock = &wallClock_;
    // The first frame's step counts from here. Left at zero, a clock already reading 5000 s would
    // give a first step of 5000 s.
    lastClock_ = backend_.clock->Seconds();
}

Engine::~Engine() {
    // Components hear OnDisable/OnDestroy while every service they may touch still exists.
    tweens_.KillAll();
    // world_ is declared before the store, the resources and the tweens, so it is destroyed after
    // them; emptying it here keeps its components from outliving those services.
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
    // Pointer events need this frame's rectangles, so layout comes before dispatch; it runs again
    // before drawing because game code may have moved things since.
    ui_.Layout(world_);
    ui_.DispatchPointerEvents(world_, input_);
    world_.RunPendingStarts();
    world_.RunUpdates();
    // Finished web requests answer here, with the routines and waits that are due.
    if (backend_.http != nullptr) {
        // Answers come before ResumeDue, so a routine waiting on a predicate that an answer makes
        // true goes on in this same frame.
        backend_.http->Poll();
    }
    world_.routines().ResumeDue();
    tweens_.Advance(world_.time().deltaTime(), world_.time().unscaledDeltaTime());
    world_.FlushDestroys();

    scenes_.SetInFrame(false);
    // The load waits until updates, routines, tweens and destroys are over, and precedes the
    // second layout, so a new scene is already drawn in this frame.
    scenes_.ApplyPendingLoad();
    drewLastFrame_ = false;
    if (backend_.renderer != nullptr) {
        ui_.Layout(world_);
        if (!drawOnlyChanges_) {
            ui_.Draw(world_, *backend_.renderer);
            drewLastFrame_ = true;
            return;
        }
        ui_.Draw(world_, recording_);
        // After the swap shown_ holds the picture just replayed. An unchanged frame skips it, so
        // shown_ still matches what the renderer last received.
        if (redrawRequested_ || !(recording_ == shown_)) {
            recording_.Replay(*backend_.renderer);
            std::swap(recording_, shown_);
            redrawRequested_ = false;
            drewLastFrame_ = true;
        }
    }
}

void Engine::SetDrawOnlyChanges(bool on) {
    drawOnlyChanges_ = on;
    // shown_ may be older than what the renderer displays if full drawing ran in between, so the
    // next comparison must not be relied on.
    redrawRequested_ = true;
}

FrameActivity Engine::Activity() {
    FrameActivity activity;
    // A frame that drew a change is likely one of a run (an Update that animates on its own,
    // a scroll settling): the next one comes at full rate, and the first frame that shows
    // nothing new lets the loop rest.
    activity.busy = drewLastFrame_ || redrawRequested_ || !input_.touches().empty() ||
                    input_.TapPending() || tweens_.AnyPlaying() || world_.HasStartsDue();
    const RoutineScheduler::Waits waits = world_.routines().PendingWaits();
    activity.busy = activity.busy || waits.nextFrame;

    const Time& time = world_.time();
    const auto dueIn = [&activity](double seconds) {
        // An overdue wait counts as due now, never as a negative time; the smallest value seen is
        // kept.
        seconds = std::max(0.0, seconds);
        activity.nextDueIn = activity.nextDueIn ? std::min(*activity.nextDueIn, seconds) : seconds;
    };
    // The game clock runs at the time scale (and not at all at zero).
    const auto gameDueIn = [&](double gameSeconds) {
        // With 2 game seconds left at time scale 0.5, the wait is 2 / 0.5 = 4 real seconds. At
        // zero scale the wait adds no due time, and the division is avoided.
        if (time.timeScale() > 0.0) {
            dueIn(gameSeconds / time.timeScale());
        }
    };
    if (waits.gameDueTime) {
        gameDueIn(*waits.gameDueTime - time.time());
    }
    if (waits.realDueTime) {
        dueIn(*waits.realDueTime - time.unscaledTime());
    }
    UiRegistry& registry = input_.uiRegistry();
    for (const Ref<Animator>& ref : registry.animators()) {
        const Animator* animator = ref.Get();
        if (animator == nullptr || !animator->isActiveAndEnabled()) {
            continue;
        }
        activity.busy = activity.busy || animator->HasTransitionDue();
        if (const std::optional<float> left = animator->SecondsToNextState()) {
            if (animator->unscaledTime) {
                dueIn(*left);
            } else {
                gameDueIn(*left);
            }
        }
    }
    for (const Ref<ParticleSystem>& ref : registry.particleSystems()) {
        const ParticleSystem* particles = ref.Get();
        activity.busy = activity.busy || (particles != nullptr && particles->isActiveAndEnabled() &&
                                          particles->IsBusy());
    }
    for (const Ref<ScrollRect>& ref : registry.scrollRects()) {
        const ScrollRect* scroll = ref.Get();
        activity.busy = activity.busy ||
                        (scroll != nullptr && scroll->isActiveAndEnabled() && scroll->IsMoving());
    }
    return activity;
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
    // Set before the broadcast, so a component that calls Quit from its own handler returns at
    // once.
    quit_ = true;
    application_.Quit();
    world_.BroadcastQuit();
    // Saved last, so values that components store while hearing of the quit are kept too.
    store_->Save();
}

}  // namespace engine
