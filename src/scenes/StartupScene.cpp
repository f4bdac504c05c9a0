/*
 * Creates the project context first, because the ads installer beside it is handed that context's
 * container, then a canvas that holds nothing but the title. The canvas and the title are both
 * registered with the anchors before the single fit at the end.
 */
#include "scenes/StartupScene.h"

#include "engine/core/World.h"
#include "engine/ui/ScreenAnchors.h"
#include "game/ads/AdsInstaller.h"
#include "game/infrastructure/ProjectContext.h"
#include "scenes/GameScene.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"

namespace scenes {

void StartupScene::Build(engine::World& world) {
    engine::GameObject& context = world.CreateObject("ProjectContext");
    auto& project = context.AddComponent<numbers::ProjectContext>();
    context.AddComponent<ADs::AdsInstaller>().SetContainer(project.Container());

    engine::GameObject& canvas =
        MakeRect(nullptr, "Canvas", {0, 0, GameScene::kWidth, GameScene::kHeight});
    AddImage(canvas, Palette::Paper);
    // The title keeps the middle of a tall screen.
    auto& anchors = canvas.AddComponent<engine::ScreenAnchors>();
    anchors.designHeight = GameScene::kHeight;
    anchors.Add(canvas, engine::ScreenAnchors::Anchor::Stretch);
    engine::GameObject& title = MakeRect(&canvas, "Title", {0, 400, GameScene::kWidth, 100});
    AddText(title, "Numbers", 56.0F, Palette::AccentDark);
    anchors.Add(title, engine::ScreenAnchors::Anchor::Middle);
    // Runs after the design height and both anchors are set, so this first fit already covers
    // them.
    anchors.Fit();
}

}  // namespace scenes
