/*
 * Forwards the game's events to the analytics service, each as an id with one number. The static
 * senders go through Send, which drops the event when there is no world or no service.
 */
#include "game/analytics/AnalyticController.h"

#include "engine/core/World.h"
#include "engine/platform/IAnalytics.h"

namespace numbers::Controllers {

namespace {
void Send(std::string_view id, float value) {
    if (!engine::World::HasCurrent()) {
        return;
    }
    if (engine::IAnalytics* analytics = engine::World::Current().services().analytics) {
        analytics->NewDesignEvent(id, value);
    }
}

// Needs a current world: unlike Send, it does not check for one.
float SecondsSinceStart() {
    return static_cast<float>(engine::World::Current().time().realtimeSinceStartup());
}
}  // namespace

void AnalyticController::StartGame(float value) {
    Send("StartGame", value);
}
void AnalyticController::ExitGame(float value) {
    Send("ExitGame", value);
}
void AnalyticController::LevelReload(float value) {
    Send("LevelReload", value);
}
void AnalyticController::LevelComplete(float value) {
    Send("LevelComplete", value);
}
void AnalyticController::TutorialStageChange(float value) {
    Send("TutorialStageComplete", value);
}

void AnalyticController::Quit() {
    ExitGame(SecondsSinceStart());
}

void AnalyticController::Awake() {
    if (engine::IAnalytics* analytics = gameObject().world().services().analytics) {
        analytics->Initialize();
    }
}

void AnalyticController::Start() {
    StartGame(1.0F);
}

void AnalyticController::OnApplicationPause(bool paused) {
    // A pause counts as an exit, so one run can send several ExitGame events, each with the time
    // since startup rather than since the last pause.
    if (paused) {
        ExitGame(SecondsSinceStart());
    }
}

void AnalyticController::OnApplicationQuit() {
    ExitGame(SecondsSinceStart());
}

}  // namespace numbers::Controllers
