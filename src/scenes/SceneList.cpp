/*
 * Registers both scenes' Build functions under their build indices; LoadFirst then asks for the
 * start-up scene by index, so Register must run first.
 */
#include "scenes/SceneList.h"

#include "engine/core/SceneManager.h"
#include "scenes/GameScene.h"
#include "scenes/StartupScene.h"

namespace scenes {

void SceneList::Register(engine::SceneManager& scenes) {
    scenes.Register(StartupScene::kBuildIndex, "Startup", StartupScene::Build);
    scenes.Register(GameScene::kBuildIndex, "Game", GameScene::Build);
}

void SceneList::LoadFirst(engine::SceneManager& scenes) {
    scenes.LoadScene(StartupScene::kBuildIndex);
}

}  // namespace scenes
