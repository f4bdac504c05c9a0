#include "backends/desktop/TestAdHost.h"

#include <utility>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace backends {

namespace {

engine::Routine RunAfter(double realSeconds, std::function<void()> action) {
    co_await engine::WaitForSecondsRealtime(realSeconds);
    action();
}

}  // namespace

engine::RoutineHandle TestAdHost::After(double realSeconds, std::function<void()> action) {
    return StartCoroutine(RunAfter(realSeconds, std::move(action)));
}

void TestAdHost::KeepOnTop() {
    if (gameObject().parent() == nullptr) {
        transform().SetAsLastSibling();
    }
}

void TestAdHost::Awake() {
    scenes_ = gameObject().world().services().scenes;
    if (scenes_ != nullptr) {
        // The new scene's roots are built after this one: without this the first frame of a
        // scene that loads under an ad would be drawn over it.
        sceneLoaded_ = scenes_->sceneLoaded.Subscribe([this](int /*buildIndex*/) { KeepOnTop(); });
    }
}

void TestAdHost::Update() {
    KeepOnTop();
}

void TestAdHost::OnDestroy() {
    if (scenes_ != nullptr) {
        scenes_->sceneLoaded.Unsubscribe(sceneLoaded_);
    }
    if (onGone) {
        std::exchange(onGone, nullptr)();
    }
}

}  // namespace backends
