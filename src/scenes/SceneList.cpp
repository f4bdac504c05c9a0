#include "scenes/SceneList.h"

#include "engine/core/SceneManager.h"
#include "scenes/GameScene.h"

namespace scenes {

void SceneList::Register(engine::SceneManager& scenes) {
    scenes.Register(GameScene::kBuildIndex, "Game", GameScene::Build);
}

void SceneList::LoadFirst(engine::SceneManager& scenes) {
    scenes.LoadScene(GameScene::kBuildIndex);
}

}  // namespace scenes
