/*
 * Builds the daily puzzle's screen in code and supplies the two rules its boards are dealt by.
 * Build lays out the screen, hands its widgets to a DailyPuzzleController, and hooks the
 * controller's Open to the button that AddButton puts on the achievements screen. It finds that
 * button again by name, so AddButton has to run before Build. Difficulty and Clearable go into the
 * same controller as the weights for a board and the test it must pass.
 */
#include "scenes/DailyPuzzleScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenAnchors.h"
#include "engine/ui/Text.h"
#include "game/daily_puzzle/DailyPuzzleController.h"
#include "game/helpers/AudioSourcePlayer.h"
#include "game/level/LevelSettings.h"
#include "game/level/ViewSimpleLevel.h"
#include "game/localization/Localize.h"
#include "game/screens/Screen.h"
#include "game/solver/Solver.h"
#include "game/views/BoardTiles.h"
#include "scenes/GameScene.h"
#include "scenes/LevelDesign.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"
#include "scenes/TileTemplate.h"

namespace scenes {

namespace {

using engine::GameObject;
using Anchor = engine::ScreenAnchors::Anchor;

// Nine cells, the eight gaps between them, and 6 for the padding of 3 on either side; change it
// together with tiles.padding in Build.
constexpr float kBoardWidth = 9 * GameScene::kCell + 8 * GameScene::kSpacing + 6;
constexpr float kBoardTop = 200.0F;

// Makes a text pinned to the top of the screen, empty until its owner writes to it. It takes no
// taps, so it can lie over something that does.
engine::Text& Label(GameObject& screen, const std::string& name, const engine::Rect& area,
                    float size, engine::Color color, engine::ScreenAnchors& anchors) {
    GameObject& object = MakeRect(&screen, name, area);
    anchors.Add(object, Anchor::Top);
    engine::Text& text = AddText(object, "", size, color);
    text.raycastTarget = false;
    return text;
}

// Needs a button whose first child is its label, as MakeButton makes it. The entry picks one
// phrase of the "DailyPuzzle" text: 0 is the puzzle's name, shared by the opener and the title.
void Phrase(engine::Button& button, int entry) {
    auto& localize = button.gameObject().GetChild(0).AddComponent<numbers::Localize>();
    localize.textID = "DailyPuzzle";
    localize.entry = entry;
}

}  // namespace

// The returned function captures nothing and makes fresh limits on each call, so it can be kept
// and called long after this returns, and one board's search takes nothing from the next one's
// allowance.
numbers::daily_puzzle::Clearable DailyPuzzleScreen::Clearable() {
    return [](const std::vector<int>& digits) {
        // A bound on states, never on time: a slow phone must deal the same board as a fast one.
        numbers::solver::Limits limits;
        limits.maxStates = kMaxSolverStates;
        return numbers::solver::ClearsWithoutAdding(digits, limits);
    };
}

// Fills a temporary view with the design's curves, lets SetComplexity run on it, and reads the
// weights back afterwards. Read any earlier, they would not yet reflect kLevel.
numbers::daily_puzzle::DailyDifficulty DailyPuzzleScreen::Difficulty() {
    // The game's own mapping from a level to weights, used on its own: this view joins no scene.
    numbers::ViewSimpleLevel view;
    view.weightOffset.curveOffsetZero = LevelDesign::CurveOffsetZero();
    view.weightOffset.curveOffsetOne = LevelDesign::CurveOffsetOne();
    view.weightOffset.curveOffsetTwo = LevelDesign::CurveOffsetTwo();
    // Both sides are cast first because integer division would drop the fraction: with a maximum
    // of 60, level 15 must give 0.25 and not 0.
    const float x = static_cast<float>(kLevel) / static_cast<float>(LevelDesign::kMaxLevels);
    float noise = 0.0F;
    // Below kMaxLevels the noise stays 0. From that level on it is read off the random curve,
    // starting at the curve's 0 when the two are equal.
    if (kLevel >= LevelDesign::kMaxLevels) {
        noise = LevelDesign::CurveRandom().Evaluate(
            static_cast<float>(kLevel - LevelDesign::kMaxLevels) /
            static_cast<float>(LevelDesign::kMaxLevelsRandom));
    }
    // The curve shapes the complexity alone; the plain fraction x is passed on beside it.
    view.SetComplexity(LevelDesign::Complexity().Evaluate(x), x, noise);
    return {view.weightOrientations, view.weightPair, view.weightOffset, view.random};
}

void DailyPuzzleScreen::AddButton(GameObject& achievementsScreen, engine::ScreenAnchors& anchors) {
    engine::Button& button = MakeButton(&achievementsScreen, kButtonName, {404, 34, 120, 52}, "",
                                        Palette::Accent, Palette::White, 16.0F);
    anchors.Add(button.gameObject(), Anchor::Top);
    Phrase(button, 0);
}

void DailyPuzzleScreen::Build(GameObject& canvas, engine::ScreenAnchors& anchors,
                              GameObject& achievementsScreen) {
    GameObject& screen =
        MakeRect(&canvas, kScreenName, {0, 0, GameScene::kWidth, GameScene::kHeight});
    anchors.Add(screen, Anchor::Stretch);
    screen.AddComponent<numbers::Screen>();
    AddImage(screen, Palette::Paper);

    GameObject& title = MakeRect(&screen, "Title", {0, 30, GameScene::kWidth, 60});
    anchors.Add(title, Anchor::Top);
    auto& titleText = AddText(title, "", 34.0F, Palette::Ink);
    auto& titleLocalize = titleText.gameObject().AddComponent<numbers::Localize>();
    titleLocalize.textID = "DailyPuzzle";
    titleLocalize.entry = 0;
    engine::Text& date =
        Label(screen, "Date", {0, 90, GameScene::kWidth, 30}, 20.0F, Palette::Muted, anchors);
    engine::Text& moves = Label(screen, "Moves", {20, 134, 240, 40}, 22.0F, Palette::Ink, anchors);
    engine::Text& streak =
        Label(screen, "Streak", {280, 134, 240, 40}, 22.0F, Palette::AccentDark, anchors);

    GameObject& board = MakeRect(
        &screen, "PuzzleBoard", {(GameScene::kWidth - kBoardWidth) / 2, kBoardTop, kBoardWidth, 0});
    // Hung from its top edge: the view grows downwards as it fits its rows.
    board.transform().pivot = {0.5F, 0.0F};
    // Positions count from the parent's middle with y growing downwards, so the distance from the
    // top loses half the height: in a screen 960 high, 200 becomes -280.
    board.transform().localPosition = {0.0F, kBoardTop - GameScene::kHeight / 2};
    anchors.Add(board, Anchor::Top);
    auto& tiles = board.AddComponent<numbers::BoardTiles>();
    tiles.cellSize = {GameScene::kCell, GameScene::kCell};
    tiles.spacing = {GameScene::kSpacing, GameScene::kSpacing};
    tiles.padding = {3, 3, 3, 3};
    // Tiles here get no booster gestures, unlike those of the main game's board.
    tiles.tileTemplate = TileTemplate(TileGestures::None);

    // Made after the board, so it lies in front of the tiles if the rows reach down to 420.
    engine::Text& message = Label(screen, "Message", {30, 420, GameScene::kWidth - 60, 80}, 22.0F,
                                  Palette::Ink, anchors);

    engine::Button& back = MakeButton(&screen, "DailyPuzzleBack", {40, 820, 200, 60}, "←",
                                      Palette::Accent, Palette::White, 30.0F);
    anchors.Add(back.gameObject(), Anchor::Bottom);
    engine::Button& restart = MakeButton(&screen, "DailyPuzzleStartOver", {300, 820, 200, 60}, "",
                                         Palette::White, Palette::Ink, 22.0F);
    anchors.Add(restart.gameObject(), Anchor::Bottom);
    Phrase(restart, 3);

    // The controller sits on the screen itself, and its widget pointers lead to objects below that
    // screen. The exception is returnTo, which points at the achievements screen.
    auto& controller = screen.AddComponent<numbers::DailyPuzzleController>();
    controller.tiles = &tiles;
    controller.dateText = &date;
    controller.movesText = &moves;
    controller.streakText = &streak;
    controller.messageText = &message;
    controller.restart = &restart;
    controller.back = &back;
    controller.returnTo = &achievementsScreen;
    // Each player gets an object and an audio source of its own, so a board sound does not cut off
    // the tap before it.
    const auto player = [&screen](const std::string& name) -> numbers::AudioSourcePlayer& {
        GameObject& sounds = MakeRect(&screen, name, {0, 0, 0, 0});
        sounds.AddComponent<engine::AudioSource>();
        return sounds.AddComponent<numbers::AudioSourcePlayer>();
    };
    controller.tapSounds = &player("TapSounds");
    controller.boardSounds = &player("BoardSounds");
    controller.difficulty = Difficulty();
    controller.clearable = Clearable();
    // Switched off last, once everything in it is built and wired; the puzzle starts out closed.
    screen.SetActive(false);

    GameObject* opener = nullptr;
    // Looks at direct children alone, so the opener must hang straight from the achievements
    // screen. Should two share the name, the later one is used.
    for (std::size_t i = 0; i < achievementsScreen.childCount(); ++i) {
        if (achievementsScreen.GetChild(i).name() == kButtonName) {
            opener = &achievementsScreen.GetChild(i);
        }
    }
    if (opener != nullptr) {
        // Without an opener, or without a Button on it, the screen is still built but nothing here
        // opens it.
        if (auto* button = opener->GetComponent<engine::Button>()) {
            button->onClick.AddPersistentListener(controller, [&controller] { controller.Open(); });
        }
    }
}

}  // namespace scenes
