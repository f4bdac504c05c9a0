#include "game/screens/GameManager.h"

#include "engine/core/Application.h"
#include "game/controllers/GridController.h"
#include "game/data/PrefsController.h"
#include "game/data/SavedGrids.h"
#include "game/helpers/AudioSourcePlayer.h"
#include "game/scriptables/StaticData.h"

namespace numbers {

void GameManager::Awake() {
    if (instance_.IsGone()) {
        instance_ = this;
    }
}

void GameManager::PlayMusic() {
    if (sourcePlayer == nullptr) {
        return;
    }
    // The music follows its own switch, apart from the game's sounds.
    sourcePlayer->channel = AudioSourcePlayer::Channel::Music;
    if (const auto audio = StaticData::GetAudio()) {
        sourcePlayer->PlayClip(audio->Music);
    }
}

void GameManager::Start() {
    PlayMusic();
    engine::Application::Get().targetFrameRate = kFrameRate;
    GridController* controller = GridController::Instance();
    if (controller == nullptr) {
        return;
    }
    const std::optional<GridModel> saved = SavedGrids::ReadLastGrid();
    if (saved && PrefsController::Tutorial() != 0) {
        controller->DifferenceBetweenGrid(&*saved);
        // The game never stores an emptied row, but a store of an older version may hold one;
        // left there it would never go (and a board of nothing but cleared cells would never be
        // won), so it goes now, as after the move that emptied it.
        controller->RemoveRow(false);
        controller->RecordSnapshot();
        return;
    }
    controller->StartGame();
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        if (sourcePlayer != nullptr) {
            sourcePlayer->OnPause();
        }
        return;
    }
    PlayMusic();
}

}  // namespace numbers
