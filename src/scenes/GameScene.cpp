/*
 * Builds the whole game scene in code: the canvas with its bars, board, screens and dialogs, then
 * the controllers that run them. Each helper makes one part and returns plain pointers to what
 * others need, and GameScene::Build passes those on to wire buttons, sounds and controllers
 * together. The order counts: the layout component exists before the dialogs that register with
 * it, it is set up after the bars and board it moves, and injection follows the controllers it
 * serves. Roots found on entry are noted first, so that injection can tell them from this scene's
 * own.
 */
#include "scenes/GameScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ScreenAnchors.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/achievements/Achievement.h"
#include "game/achievements/NearestAchive.h"
#include "game/ads/AdsController.h"
#include "game/alerts/Alerts.h"
#include "game/alerts/TestAlert.h"
#include "game/analytics/AnalyticController.h"
#include "game/bonus/BonusController.h"
#include "game/bonus/RewardedAdGate.h"
#include "game/controllers/ClickController.h"
#include "game/controllers/GridController.h"
#include "game/controllers/KeyboardControl.h"
#include "game/controllers/TileHover.h"
#include "game/daily/DailyAlert.h"
#include "game/daily/TimerController.h"
#include "game/data/PrefsController.h"
#include "game/helpers/AudioSourcePlayer.h"
#include "game/infrastructure/ProjectContext.h"
#include "game/infrastructure/SceneContext.h"
#include "game/level/LevelSettings.h"
#include "game/level/ViewSimpleLevel.h"
#include "game/localization/Localize.h"
#include "game/localization/Res.h"
#include "game/notifications/VantorPushNotifi.h"
#include "game/score/DynamicScore.h"
#include "game/score/Score.h"
#include "game/screens/GameManager.h"
#include "game/screens/NewBehaviourScript.h"
#include "game/screens/Screen.h"
#include "game/screens/ScreenController.h"
#include "game/screens/UIParticlesController.h"
#include "game/scriptables/StaticData.h"
#include "game/stats/LevelLabel.h"
#include "game/tutorial/TutorialController.h"
#include "game/views/BoardTiles.h"
#include "scenes/DailyPuzzleScreen.h"
#include "scenes/LevelDesign.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenLayout.h"
#include "scenes/SettingsPanel.h"
#include "scenes/StatisticsScreen.h"
#include "scenes/TileTemplate.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Rect;
using Anchor = engine::ScreenAnchors::Anchor;

// Starting place of the board: it begins 16 below the 104-high top bar and ends at 780, ten above
// the bottom bar at 790. ScreenLayout then sets the height it really gets.
constexpr float kBoardTop = 120.0F;
constexpr float kBoardHeight = 660.0F;
// Nine cells, eight gaps, and 6 for the left and right padding of 3 given to the tiles in
// BuildBoard; the two must change together.
constexpr float kBoardWidth = 9 * GameScene::kCell + 8 * GameScene::kSpacing + 6;
constexpr float kTopBarCaption = 16.0F;  // both top-bar buttons: one role, one size

// A player needs a place in the tree but no area, hence the empty rectangle. The audio source goes
// on first, so it is there beside the player from the start.
numbers::AudioSourcePlayer& MakePlayer(GameObject* parent, const std::string& name) {
    GameObject& object = MakeRect(parent, name, {0, 0, 0, 0});
    object.AddComponent<engine::AudioSource>();
    return object.AddComponent<numbers::AudioSourcePlayer>();
}

void AddIcon(GameObject& button, const std::string& sprite, engine::Color tint) {
    const engine::Vec2 size = button.transform().size;
    GameObject& icon =
        MakeRect(&button, "Icon", {size.x * 0.2F, size.y * 0.2F, size.x * 0.6F, size.y * 0.6F});
    AddImage(icon, tint, 0.0F, sprite).raycastTarget = false;
}

// A short burst of warm sparks where the bomb went off; it removes itself when done.
engine::Template ExplosionTemplate() {
    // A template is a name and a function that fills the new object's root. This one captures
    // nothing, so it can be used long after the scene is built.
    return {"Explosion", [](GameObject& root) {
                auto& particles = root.AddComponent<engine::ParticleSystem>();
                particles.burstCount = 40;
                particles.color = Palette::DeleteMid;  // warm sparks read on white tiles
                particles.startSize = 12.0F;
                particles.looping = false;
                // Starts as soon as the object appears, so whoever makes one has nothing to call.
                // Without looping there is an end to reach, and the stop action then destroys the
                // object.
                particles.playOnAwake = true;
                particles.stopAction = engine::ParticleSystem::StopAction::Destroy;
            }};
}

// The card, the number and the DynamicScore all sit on one object, so moving or removing the label
// takes everything with it. The card's colour goes a tenth of the way to clear, which leaves it
// nearly solid.
engine::Template FloatingScoreTemplate() {
    return {"DynamicScore", [](GameObject& label) {
                label.transform().size = {96, 40};
                // A soft card under the number, so it never mixes with the digits it passes.
                AddImage(label, Palette::Paper.Lerp(Palette::Paper, engine::Color::Clear(), 0.1F),
                         20.0F)
                    .raycastTarget = false;
                // Empty here, since a template cannot know the score; neither the text nor its
                // card takes taps, so a floating number does not block the tiles under it.
                auto& text = AddText(label, "", 28.0F, Palette::AccentDark);
                text.raycastTarget = false;
                label.AddComponent<numbers::DynamicScore>();
            }};
}

// A dialog holder: always active so its animator runs; the panel beneath it shows and hides.
engine::Animator& AddPanelAnimator(GameObject& holder, GameObject& panel, GameObject& card) {
    // Three states: "Show" leads from any of them to Shown, "Hide" leads from Shown to Hiding, and
    // Hiding falls back to Hidden by itself after 0.12 seconds. "Hide" has no transition from the
    // other two, so asking a closed dialog to hide changes nothing.
    auto& animator = holder.AddComponent<engine::Animator>();
    // The callbacks outlive this call and may run when the dialog is already gone, so they keep
    // Refs and ask for the object each time instead of holding bare pointers.
    const engine::Ref<GameObject> panelRef(&panel);
    const engine::Ref<GameObject> cardRef(&card);
    animator.AddState({"Hidden",
                       [panelRef] {
                           if (GameObject* p = panelRef.Get()) {
                               p->SetActive(false);
                           }
                       },
                       0.0F, ""});
    animator.AddState(
        {"Shown",
         [panelRef, cardRef] {
             // Both are fetched before either is touched, so a half-destroyed dialog is not shown
             // without its card.
             GameObject* p = panelRef.Get();
             GameObject* c = cardRef.Get();
             if (p == nullptr || c == nullptr) {
                 return;
             }
             p->SetActive(true);
             // The scale is set afresh on each showing because Hiding leaves the card at 0.85.
             // OutBack carries it slightly past full size before it settles at 1.
             c->transform().localScale = {0.8F, 0.8F};
             engine::DOScale(c->transform(), 1.0F, 0.22F)->SetEase(engine::Ease::OutBack);
         },
         0.0F, ""});
    animator.AddState(
        {"Hiding",
         [cardRef] {
             // The shrinking takes 0.12 seconds, the same as the state's length below, so the
             // panel goes away just as the tween ends. Change both together, or the card is cut
             // off mid-way or lingers.
             if (GameObject* c = cardRef.Get()) {
                 engine::DOScale(c->transform(), 0.85F, 0.12F)->SetEase(engine::Ease::InQuad);
             }
         },
         0.12F, "Hidden"});
    // Coming from any state, a dialog asked for again while it is still closing opens at once
    // instead of staying shut.
    animator.AddAnyStateTransition("Show", "Shown");
    animator.AddTransition("Shown", "Hide", "Hiding");
    // The panel was made active, so the animator has to be started in Hidden for the dialog to
    // begin closed.
    animator.Play("Hidden");
    return animator;
}

// The nested objects of one dialog: the holder carries the animator, the panel is what shows and
// hides, and the card holds the contents. The pointers own nothing.
struct Panel {
    GameObject* holder;
    GameObject* panel;
    GameObject* card;
};

// The card keeps the middle of the screen whatever its height.
Panel MakePanel(GameObject& canvas, const std::string& name, const Rect& cardArea,
                engine::ScreenAnchors& anchors) {
    // The first parameter may be any full-size parent; the dialogs here pass the Alerts root.
    // Holder and panel both stretch, so the shadow covers the whole screen on tall or wide windows
    // too, while the card keeps its own size.
    GameObject& holder = MakeRect(&canvas, name, {0, 0, GameScene::kWidth, GameScene::kHeight});
    anchors.Add(holder, Anchor::Stretch);
    GameObject& panel = MakeRect(&holder, "Panel", {0, 0, GameScene::kWidth, GameScene::kHeight});
    anchors.Add(panel, Anchor::Stretch);
    AddImage(panel, Palette::Shadow);  // dims the board and keeps taps off it
    GameObject& card = MakeRect(&panel, "Card", cardArea);
    AddImage(card, Palette::White, 24.0F);
    // The player's UI scale grows the card.
    if (auto* layout = anchors.gameObject().GetComponent<ScreenLayout>()) {
        // The layout is looked up on the object that carries the anchors, the canvas. When there
        // is none yet, the dialog is still made but the UI scale does not reach it.
        layout->AddDialog(panel, card);
    }
    return {&holder, &panel, &card};
}

// For buttons from MakeButton. Icons or texts added to the button afterwards come later among its
// children, so they do not disturb this.
void Localized(engine::Button& button, const char* textId) {
    // A made button's label is its first child.
    button.gameObject().GetChild(0).AddComponent<numbers::Localize>().textID = textId;
}

// The daily reward's panel: a title, the booster to be won and the button that claims it.
numbers::DailyAlert& BuildDailyPanel(GameObject& root, engine::ScreenAnchors& anchors) {
    // The component goes on the shared root and not on its own panel, so it stays active while the
    // dialog is hidden, and GameScene::Build can reach it through the Alerts beside it.
    auto& daily = root.AddComponent<numbers::DailyAlert>();
    const Panel panel = MakePanel(root, "DailyAlert", {70, 280, 400, 380}, anchors);
    GameObject& title = MakeRect(panel.card, "Title", {20, 24, 360, 50});
    daily.Title = &AddText(title, "", 30.0F, Palette::Ink);
    GameObject& picture = MakeRect(panel.card, "Bonus", {130, 96, 140, 140});
    daily.GetBonusImage = &AddImage(picture, Palette::White);
    GameObject& day = MakeRect(panel.card, "Day", {20, 244, 360, 30});
    daily.Day = &AddText(day, "", 18.0F, Palette::Muted);
    daily.ButtonGet =
        &MakeButton(panel.card, "Get", {90, 290, 220, 60}, "", Palette::Accent, Palette::White);
    Localized(*daily.ButtonGet, "PickUpTheReward");
    daily.Alert = &AddPanelAnimator(*panel.holder, *panel.panel, *panel.card);
    return daily;
}

// Puts four dialogs under one root: the daily reward, a message, a yes/no question and a status
// note. Alerts, DownloadPopUp, TestAlert and DailyAlert all sit on that root, so one can be
// reached from another with GetComponent. Each dialog gets its own animator, so they open and
// close independently.
numbers::Alerts& BuildAlerts(GameObject& canvas, numbers::AudioSourcePlayer& player,
                             engine::ScreenAnchors& anchors) {
    GameObject& root = MakeRect(&canvas, "Alerts", {0, 0, GameScene::kWidth, GameScene::kHeight});
    anchors.Add(root, Anchor::Stretch);
    auto& alerts = root.AddComponent<numbers::Alerts>();
    auto& popUp = root.AddComponent<numbers::DownloadPopUp>();
    root.AddComponent<numbers::TestAlert>().alerts = &alerts;
    BuildDailyPanel(root, anchors).sourcePlayer = &player;
    alerts.sourcePlayer = &player;

    const Panel message = MakePanel(root, "MessageAlert", {50, 300, 440, 340}, anchors);
    // Confetti in the game's colours, one burst per colour, thrown up out of the card; made
    // first, so it flies behind the card's text and button.
    GameObject& confetti = MakeRect(message.card, "Confetti", {220, 170, 0, 0});
    // Four colours with 24 particles each make 96 in all. The first burst uses the confetti object
    // itself and the rest hang below it, so switching that one object on or off covers every
    // colour.
    const engine::Color colours[] = {Palette::Accent, Palette::Badge, Palette::Highlight,
                                     Palette::DeleteMid};
    for (std::size_t i = 0; i < std::size(colours); ++i) {
        GameObject& burst =
            i == 0 ? confetti : MakeRect(&confetti, "Confetti" + std::to_string(i), {0, 0, 0, 0});
        auto& particles = burst.AddComponent<engine::ParticleSystem>();
        particles.color = colours[i];
        particles.burstCount = 24;
        particles.startSize = 12.0F;
        particles.startLifetime = 1.4F;
        particles.spreadDegrees = 140.0F;
        particles.startSpeed = 520.0F;
        particles.playOnAwake = false;
    }
    // Off until it is wanted, so an ordinary message opens without confetti.
    confetti.SetActive(false);
    alerts.Confetti = &confetti;
    GameObject& picture = MakeRect(message.card, "Image", {170, 20, 100, 100});
    alerts.image1 = &AddImage(picture, Palette::White);
    GameObject& text = MakeRect(message.card, "Text", {30, 120, 380, 120});
    alerts.text = &AddText(text, "", 24.0F, Palette::Ink);
    alerts.buttonText = &MakeButton(message.card, "Button", {110, 260, 220, 56}, "",
                                    Palette::Accent, Palette::White);
    alerts.DefaultAlert = &AddPanelAnimator(*message.holder, *message.panel, *message.card);

    const Panel yesNo = MakePanel(root, "YesNoAlert", {40, 260, 460, 420}, anchors);
    GameObject& mainImage = MakeRect(yesNo.card, "MainImage", {180, 20, 100, 100});
    popUp.MainImage = &AddImage(mainImage, Palette::White);
    // Left picture first, then right. They mirror each other on the 460-wide card: one starts 70
    // from the left edge, the other ends at 390, 70 from the right.
    for (int i = 0; i < 2; ++i) {
        GameObject& side =
            MakeRect(yesNo.card, "Side" + std::to_string(i), {i == 0 ? 70.0F : 330.0F, 45, 60, 60});
        popUp.AdditionalImages.push_back(&AddImage(side, Palette::White));
    }
    GameObject& mainText = MakeRect(yesNo.card, "MainText", {30, 130, 400, 70});
    popUp.MainText = &AddText(mainText, "", 26.0F, Palette::Ink);
    GameObject& miniText = MakeRect(yesNo.card, "MiniText", {30, 200, 400, 70});
    popUp.MiniText = &AddText(miniText, "", 19.0F, Palette::Muted);
    popUp.YesBut =
        &MakeButton(yesNo.card, "Yes", {120, 290, 220, 56}, "", Palette::Accent, Palette::White);
    GameObject& no = MakeRect(yesNo.card, "No", {120, 356, 220, 44});
    // This button has no image behind it, so its text has to catch the taps; with the raycast off
    // it could not be pressed.
    AddText(no, "", 20.0F, Palette::Muted).raycastTarget = true;
    popUp.NoBut = &no.AddComponent<engine::Button>();
    alerts.DownloadAlert = &AddPanelAnimator(*yesNo.holder, *yesNo.panel, *yesNo.card);

    const Panel status = MakePanel(root, "StatusAlert", {120, 400, 300, 160}, anchors);
    GameObject& icon = MakeRect(status.card, "Icon", {120, 20, 60, 60});
    alerts.image = &AddImage(icon, Palette::White);
    GameObject& statusText = MakeRect(status.card, "Text", {20, 90, 260, 50});
    alerts.alertText = &AddText(statusText, "", 20.0F, Palette::Ink);
    alerts.AlertError = &AddPanelAnimator(*status.holder, *status.panel, *status.card);
    alerts.suc = "success";
    alerts.err = "error";
    return alerts;
}

// Makes a booster as a button with its selection frame, icon and count badge, and hooks its tap to
// the BonusController on the parent. That controller must already be there, or the booster is made
// without the tap that selects it.
numbers::Bonus& MakeBooster(GameObject& parent, const std::string& name, float x,
                            const std::string& sprite) {
    engine::Button& button =
        MakeButton(&parent, name, {x, 0, 78, 78}, "", Palette::Paper, Palette::Ink, 16.0F);
    // The frame lies under the icon, so a selected booster still shows what it is.
    GameObject& border = MakeRect(&button.gameObject(), "Border", {-3, -3, 84, 84});
    // The frame is 84 wide, 3 more than the button on each side, and a radius of 42 makes it a
    // full circle. Half clear, it tints the button without hiding it.
    AddImage(border, Palette::Accent.Lerp(Palette::Accent, engine::Color::Clear(), 0.5F), 42.0F)
        .raycastTarget = false;
    border.SetActive(false);
    AddIcon(button.gameObject(), sprite, Palette::Ink);
    auto& bonus = button.gameObject().AddComponent<numbers::Bonus>();
    bonus.cry = "cry";
    bonus.Border = &border;
    // The badge and its number are one object, so a count of 0 hides both.
    GameObject& badge = MakeRect(&button.gameObject(), "Count", {54, -6, 30, 30});
    AddImage(badge, Palette::Badge, 15.0F).raycastTarget = false;
    bonus.CountText = &AddText(badge, "0", 16.0F, Palette::White);
    // A tap selects the booster first; the controller's handlers come after.
    if (auto* controller = parent.GetComponent<numbers::BonusController>()) {
        // The handler keeps a pointer and a reference to components, not to this function's
        // locals, so it stays valid for as long as the booster row does.
        button.onClick.AddPersistentListener(
            *controller, [controller, &bonus] { controller->SetBonusActive(bonus); });
    }
    return bonus;
}

// What the board's controllers are wired to.
struct BoardParts {
    // The grid is enough: its parent is the viewport and the one above that is the board, which is
    // how SetUpLayout finds it.
    GameObject* grid;
};

struct TopBarParts {
    engine::Button* toAchievements;
    engine::Button* daily;
    engine::Button* settings;
    engine::Text* level;
};

// Tip and Undo are singled out because the GridController needs their buttons; Bomb and Clear work
// through the BonusController. The spacer is the banner's room and lies beside the bar, not in it.
struct BottomBarParts {
    engine::Button* restart;
    engine::Button* add;
    numbers::BonusController* boosters;
    numbers::Bonus* tip;
    numbers::Bonus* undo;
    GameObject* spacer;
};

struct SoundParts {
    numbers::AudioSourcePlayer* board;
    numbers::AudioSourcePlayer* taps;
    numbers::AudioSourcePlayer* dialogs;
    numbers::AudioSourcePlayer* boosters;
};

struct AchievementsParts {
    GameObject* screen;
    engine::Button* toGame;
};

// The score, the achievement bar, the daily timer and the way to the cards.
// Where they go on the screen is the ScreenLayout's.
TopBarParts BuildTopBar(GameObject& gameScreen) {
    // Score, level and achievement bar share the column from 140 to 342, between the daily button
    // and the settings. The child names matter: SetUpLayout looks these objects up by them.
    GameObject& topBar = MakeRect(&gameScreen, "TopBar", {0, 0, GameScene::kWidth, 104});
    AddImage(topBar, Palette::Bar);
    GameObject& scoreText = MakeRect(&topBar, "Score", {140, 6, 202, 48});
    AddText(scoreText, "0", 40.0F, Palette::Ink);
    scoreText.AddComponent<numbers::Score>();
    GameObject& levelText = MakeRect(&topBar, "Level", {140, 54, 202, 22});
    engine::Text& level = AddText(levelText, "", kTopBarCaption, Palette::Muted);
    levelText.AddComponent<numbers::LevelLabel>();
    GameObject& achievementBar = MakeRect(&topBar, "AchievementBar", {140, 80, 202, 12});
    AddImage(achievementBar, Palette::Paper, 6.0F);
    GameObject& fill = MakeRect(&achievementBar, "Fill", {0, 0, 0, 12});
    AddImage(fill, Palette::Accent, 6.0F).raycastTarget = false;
    auto& slider = achievementBar.AddComponent<engine::Slider>();
    // The fill is made with no width; the slider sizes it from its value.
    slider.set_fillRect(&fill.transform());
    auto& nearest = achievementBar.AddComponent<numbers::NearestAchive>();
    nearest.slider = &slider;
    nearest.fill = fill.GetComponent<engine::Image>();
    nearest.tort = "side1";
    nearest.colors = {{0x3A, 0xAF, 0xA9, 0xFF},
                      {0xEF, 0x6F, 0x6C, 0xFF},
                      {0xF2, 0xA6, 0x3B, 0xFF},
                      {0x7C, 0x6C, 0xD9, 0xFF}};
    // The daily reward's button counts down to the next reward under its caption.
    engine::Button& daily = MakeButton(&topBar, "Daily", {8, 22, 124, 60}, "", Palette::Paper,
                                       Palette::Ink, kTopBarCaption);
    GameObject& caption = daily.gameObject().GetChild(0);
    // The label is moved up 10 from the button's middle and made 30 high, so it spans 5 to 35 of
    // the button's 60 and leaves the lower part to the countdown, which starts at 28.
    caption.transform().localPosition = {0.0F, -10.0F};
    caption.transform().size = {124.0F, 30.0F};
    Localized(daily, "Daily");
    GameObject& countdown = MakeRect(&daily.gameObject(), "Timer", {0, 28, 124, 28});
    auto& timer = daily.gameObject().AddComponent<numbers::Daily::TimerController>();
    timer.timerBut = &daily;
    timer.timer = &AddText(countdown, "", kTopBarCaption, Palette::AccentDark);
    engine::Button& settings = MakeButton(&topBar, "Settings", {350, 27, 50, 50}, "",
                                          Palette::Paper, Palette::Ink, kTopBarCaption);
    AddIcon(settings.gameObject(), "gear", Palette::Ink);
    engine::Button& toCards = MakeButton(&topBar, "ToAchievements", {408, 22, 124, 60}, "",
                                         Palette::Paper, Palette::Ink, kTopBarCaption);
    Localized(toCards, "Achievement");
    return {&toCards, &daily, &settings, &level};
}

// The scroll view > viewport > grid that holds the tiles. The ScreenLayout gives the view the
// height between the bars (or the whole height, beside side panels), and the grid stays hung
// from the view's top.
BoardParts BuildBoard(GameObject& canvas, engine::ScreenAnchors& anchors) {
    // The nesting is fixed: ScrollRect on the outside, then the viewport, then the grid as its
    // content. SetUpLayout walks back up through two parents, so another object in between would
    // make it take the wrong one for the board.
    GameObject& board =
        MakeRect(&canvas, GameScene::kBoardName,
                 {(GameScene::kWidth - kBoardWidth) / 2, kBoardTop, kBoardWidth, kBoardHeight});
    auto& scroll = board.AddComponent<engine::ScrollRect>();
    GameObject& viewport = MakeRect(&board, "Viewport", {0, 0, kBoardWidth, kBoardHeight});
    anchors.Add(viewport, Anchor::Stretch);
    AddImage(viewport, engine::Color::Clear());  // catches drags that start between tiles
    GameObject& grid = MakeRect(&viewport, "Grid", {0, 0, kBoardWidth, kBoardHeight});
    // With its pivot on the top edge and placed half the viewport's height, 330, above the middle,
    // the grid touches the viewport's top and grows downwards as rows are added.
    grid.transform().pivot = {0.5F, 0.0F};
    grid.transform().localPosition = {0.0F, -kBoardHeight / 2};
    anchors.Add(grid, Anchor::Top);
    auto& tiles = grid.AddComponent<numbers::BoardTiles>();
    tiles.cellSize = {GameScene::kCell, GameScene::kCell};
    tiles.spacing = {GameScene::kSpacing, GameScene::kSpacing};
    tiles.padding = {3, 3, 3, 3};
    // On this board the tiles carry the booster gestures; the daily puzzle's tiles are made
    // without them.
    tiles.tileTemplate = TileTemplate(TileGestures::Boosters);
    scroll.set_viewport(&viewport.transform());
    scroll.set_content(&grid.transform());
    return {&grid};
}

// Restart, add numbers, the four boosters, and the room left for the banner.
BottomBarParts BuildBottomBar(GameObject& gameScreen) {
    // The bar's children are found again by name in SetUpLayout, so a renamed button must be
    // renamed there as well.
    GameObject& bottomBar = MakeRect(&gameScreen, "BottomBar", {0, 790, GameScene::kWidth, 110});
    AddImage(bottomBar, Palette::Bar);
    engine::Button& restart =
        MakeButton(&bottomBar, "Restart", {12, 16, 78, 78}, "", Palette::Paper, Palette::Ink);
    AddIcon(restart.gameObject(), "restart", Palette::Ink);
    engine::Button& add =
        MakeButton(&bottomBar, "Add", {100, 16, 78, 78}, "", Palette::Accent, Palette::White);
    AddIcon(add.gameObject(), "add", Palette::White);
    GameObject& bonuses = MakeRect(&bottomBar, "Bonuses", {188, 16, 340, 78});
    // Added before any booster is made, because MakeBooster looks for it on this object to wire
    // the tap that selects.
    auto& boosters = bonuses.AddComponent<numbers::BonusController>();
    // Boosters stand 87 apart, their 78 plus a gap of 9: the last begins at 261 and ends at 339,
    // just inside the row's 340.
    numbers::Bonus& tip = MakeBooster(bonuses, "Tip", 0, "tip");
    MakeBooster(bonuses, "Bomb", 87, "bomb");
    MakeBooster(bonuses, "Clear", 174, "clear");
    numbers::Bonus& undo = MakeBooster(bonuses, "Undo", 261, "undo");
    // Room for the banner, taken once the ad service runs.
    GameObject& banner = MakeRect(&gameScreen, "Spacer", {0, 900, GameScene::kWidth, 60});
    AddImage(banner, Palette::Paper);
    // Hidden for now, so no empty strip shows under the bar before there is a banner.
    banner.SetActive(false);
    return {&restart, &add, &boosters, &tip, &undo, &banner};
}

// Taps, the board's pairs and rows, the dialogs and the boosters each have a player of their
// own, so a booster's sound does not cut off the tap that set it off.
SoundParts BuildSounds(GameObject& canvas) {
    GameObject& sounds = MakeRect(&canvas, "Sounds", {0, 0, 0, 0});
    numbers::AudioSourcePlayer& board = MakePlayer(&sounds, "BoardSounds");
    numbers::AudioSourcePlayer& taps = MakePlayer(&sounds, "Taps");
    numbers::AudioSourcePlayer& dialogs = MakePlayer(&sounds, "Dialogs");
    numbers::AudioSourcePlayer& boosters = MakePlayer(&sounds, "Boosters");
    return {&board, &taps, &dialogs, &boosters};
}

// What each card stands for: the best score it asks for, its picture and what it says.
struct CardDesign {
    // The texts and sprite names are pointers to string literals, so copies of a design stay valid
    // for the whole run.
    int needScore;
    const char* sprite;
    const char* english;
    const char* russian;
};

// The cards appear in the grid in this order, by rising score. Each entry needs both languages,
// since a card picks one of the two when it is built.
constexpr CardDesign kCards[] = {
    {1000, "side1", "First thousand: you scored 1,000 points.", "Первая тысяча: 1 000 очков."},
    {5000, "tip", "Sharp eye: 5,000 points.", "Зоркий глаз: 5 000 очков."},
    {10000, "side2", "Ten thousand points. The digits fear you.",
     "10 000 очков. Цифры вас боятся."},
    {25000, "bomb", "25,000 points: a blast of a game.", "25 000 очков: взрывная игра."},
    {50000, "m1", "50,000 points of pure focus.", "50 000 очков чистой концентрации."},
    {100000, "m2", "A hundred thousand points!", "Сто тысяч очков!"},
    {250000, "chest", "250,000 points: a treasure of pairs.", "250 000 очков: сокровищница пар."},
    {500000, "m3", "Half a million points. A true master.", "Полмиллиона очков. Настоящий мастер."},
};

// 100000 as "100,000" (or with the separator given).
std::string Grouped(int value, const std::string& separator) {
    // Walks from the right in steps of three, so an insertion never shifts a position still to
    // come. For 1000000 the separator goes in at 4, then at 1, giving "1,000,000"; 500 starts at 0
    // and stays as it is. Meant for values of zero or more, as a minus sign would count as a
    // digit.
    std::string digits = std::to_string(value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), separator);
    }
    return digits;
}

// The cards, reached when the best score so far is at least what each asks for.
void BuildAchievementCards(GameObject& grid) {
    // The record and the language are read once, ahead of the loop, so the cards agree with one
    // another. What a card shows here is its state at the moment the scene is built.
    const int best = numbers::PrefsController::Record();
    const bool russian = numbers::Res::CurrentFile() == "ruru";
    int index = 0;
    for (const CardDesign& design : kCards) {
        GameObject& card = MakeRect(&grid, "Card" + std::to_string(index++), {0, 0, 230, 130});
        AddImage(card, Palette::White, 18.0F);
        // The card can be pressed, but it keeps its look while that happens.
        card.AddComponent<engine::Button>().transition = engine::Button::Transition::None;
        GameObject& picture = MakeRect(&card, "Picture", {16, 25, 80, 80});
        auto& achievement = card.AddComponent<numbers::Achievement>();
        achievement.image = &AddImage(picture, Palette::White, 0.0F, design.sprite);
        achievement.image->raycastTarget = false;
        GameObject& need = MakeRect(&card, "Need", {104, 30, 116, 40});
        AddText(need, Grouped(design.needScore, russian ? " " : ","), 24.0F, Palette::Ink)
            .raycastTarget = false;
        GameObject& state = MakeRect(&card, "State", {104, 72, 116, 30});
        // The star and the open flag below use the same test and must stay in step. Reaching the
        // score exactly counts: a record of 5000 opens the first two cards.
        achievement.mark =
            &AddText(state, best >= design.needScore ? "★" : "—", 20.0F, Palette::Muted);
        achievement.mark->raycastTarget = false;
        achievement.NeedScore = design.needScore;
        achievement.open = best >= design.needScore;
        achievement.sprite = design.sprite;
        achievement.description = russian ? design.russian : design.english;
    }
}

// The second screen: the achievement cards, the chest, and the way back; on a tall screen the
// cards keep the top and the chest and the way back the bottom, under the thumb.
AchievementsParts BuildAchievementsScreen(GameObject& canvas, engine::ScreenAnchors& anchors) {
    GameObject& cards =
        MakeRect(&canvas, "AchievementsScreen", {0, 0, GameScene::kWidth, GameScene::kHeight});
    anchors.Add(cards, Anchor::Stretch);
    cards.AddComponent<numbers::Screen>();
    AddImage(cards, Palette::Paper);
    GameObject& title = MakeRect(&cards, "Title", {0, 30, GameScene::kWidth, 60});
    anchors.Add(title, Anchor::Top);
    AddText(title, "", 34.0F, Palette::Ink).gameObject().AddComponent<numbers::Localize>().textID =
        "Achievement";
    GameObject& cardGrid = MakeRect(&cards, "Cards", {30, 120, GameScene::kWidth - 60, 600});
    anchors.Add(cardGrid, Anchor::Top);
    auto& cardLayout = cardGrid.AddComponent<engine::GridLayoutGroup>();
    // Two columns of 230 and a gap of 20 take 480. Eight cards make four rows, 568 high, within
    // the 600 given; a fifth row would need 714 and run down into the chest's button at 704.
    cardLayout.cellSize = {230, 130};
    cardLayout.spacing = {20, 16};
    cardLayout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    cardLayout.constraintCount = 2;
    BuildAchievementCards(cardGrid);
    // The chest is the button that offers one more of every booster for a rewarded ad.
    engine::Button& allBonuses =
        MakeButton(&cards, "AllBonuses", {140, 704, 260, 100}, "", Palette::White, Palette::Ink);
    anchors.Add(allBonuses.gameObject(), Anchor::Bottom);
    allBonuses.gameObject().AddComponent<numbers::RewardedAdGate>();
    // The controller is looked up at the tap and not captured, so the button holds no pointer that
    // could go stale; with no controller around, the tap does nothing.
    allBonuses.onClick.AddPersistentListener([] {
        if (numbers::BonusController* boosters = numbers::BonusController::Instance()) {
            boosters->ShowAdsAndGetAllBonuses();
        }
    });
    GameObject& chest = MakeRect(&allBonuses.gameObject(), "Chest", {8, 6, 110, 92});
    AddImage(chest, Palette::White, 0.0F, "chest").raycastTarget = false;
    GameObject& plusOne = MakeRect(&allBonuses.gameObject(), "PlusOne", {90, 0, 44, 30});
    AddImage(plusOne, Palette::Badge, 15.0F).raycastTarget = false;
    AddText(plusOne, "+1", 16.0F, Palette::White);
    GameObject& watch = MakeRect(&allBonuses.gameObject(), "Caption", {126, 22, 124, 60});
    auto& watchText = AddText(watch, "", 22.0F, Palette::Ink).gameObject();
    auto& watchCaption = watchText.AddComponent<numbers::Localize>();
    watchCaption.textID = "Confirmation";
    watchCaption.entry = 10;
    // Opening makes the chest jump to 1.15 and settle back to its full size in 0.4 seconds. The
    // Ref guards against the chest being gone by then. No transitions are added between the two
    // states here.
    auto& chestAnimator = chest.AddComponent<engine::Animator>();
    const engine::Ref<GameObject> chestRef(&chest);
    chestAnimator.AddState({"Closed", nullptr, 0.0F, ""});
    chestAnimator.AddState(
        {"ChestOpen",
         [chestRef] {
             if (GameObject* c = chestRef.Get()) {
                 c->transform().localScale = {1.15F, 1.15F};
                 engine::DOScale(c->transform(), 1.0F, 0.4F)->SetEase(engine::Ease::OutBack);
             }
         },
         0.0F, ""});
    chest.AddComponent<numbers::NewBehaviourScript>();
    MakeStatisticsButton(cards, anchors);  // after the cards and the chest in Tab's walk
    engine::Button& back = MakeButton(&cards, "ToGame", {170, 820, 200, 60}, "←", Palette::Accent,
                                      Palette::White, 30.0F);
    anchors.Add(back.gameObject(), Anchor::Bottom);
    // The daily puzzle's button has to be on this screen before DailyPuzzleScreen::Build runs,
    // since that searches for it here.
    DailyPuzzleScreen::AddButton(cards, anchors);
    // The scene starts on the game screen, so this one is switched off once it is complete.
    cards.SetActive(false);
    return {&cards, &back};
}

// Switching screens is design wiring: each button names the screen it shows.
void WireScreens(engine::World& world, GameObject& gameScreen, engine::Button& toAchievements,
                 const AchievementsParts& achievements) {
    GameObject& screensObject = world.CreateObject("ScreenController");
    auto& screens = screensObject.AddComponent<numbers::ScreenController>();
    // Copied out so that the handler captures the pointer itself. The achievements struct is a
    // local of GameScene::Build and is gone by the time a button is tapped.
    GameObject* cards = achievements.screen;
    toAchievements.onClick.AddPersistentListener(
        screens, [&screens, cards] { screens.ChangeScreenTo(*cards); });
    achievements.toGame->onClick.AddPersistentListener(
        screens, [&screens, &gameScreen] { screens.ChangeScreenTo(gameScreen); });
}

// The bars' contents as the layout moves them: the score, its level and its achievement bar
// go together; stacked in a side panel the score comes first.
void SetUpLayout(ScreenLayout& layout, engine::ScreenAnchors& anchors,
                 engine::Button& toAchievements, engine::Button& restart, GameObject& grid,
                 GameObject& bannerRoom) {
    // Each bar is reached as the parent of one of its buttons, so those buttons must hang directly
    // from their bars.
    GameObject& top = *toAchievements.gameObject().parent();
    const auto topPart = [&top](const char* name) { return top.FindChild(name); };
    // The inner lists are groups that move as one. The numbers give their order when stacked in a
    // side panel: group 1, the score, comes first, then Daily, ToAchievements and Settings.
    ScreenLayout::Bar topBar{&top,
                             {{topPart("Daily")},
                              {topPart("Score"), topPart("Level"), topPart("AchievementBar")},
                              {topPart("Settings")},
                              {topPart("ToAchievements")}},
                             {1, 0, 3, 2}};
    GameObject& bottom = *restart.gameObject().parent();
    GameObject& bonuses = *bottom.FindChild("Bonuses");
    // The four boosters are listed one by one and not as their row, so each can be placed
    // separately. Stacked, they keep the order they have in the bar.
    ScreenLayout::Bar bottomBar{&bottom,
                                {{bottom.FindChild("Restart")},
                                 {bottom.FindChild("Add")},
                                 {bonuses.FindChild("Tip")},
                                 {bonuses.FindChild("Bomb")},
                                 {bonuses.FindChild("Clear")},
                                 {bonuses.FindChild("Undo")}},
                                {0, 1, 2, 3, 4, 5}};
    GameObject& board = *grid.parent()->parent();
    // SetUp hands over the pieces, Fit brings the anchored objects to the present screen, and
    // Apply arranges the bars and board on that. Applied before fitting, the layout would work on
    // the design's sizes.
    layout.SetUp(anchors, topBar, bottomBar, board, bannerRoom);
    anchors.Fit();
    layout.Apply();
}

// Effects over the screens: the bomb's explosion and the finger that shows moves.
engine::Image& BuildEffects(GameObject& canvas, engine::ScreenAnchors& anchors) {
    // Returns the finger's image, which GameScene::Build hands to the tutorial.
    GameObject& effects =
        MakeRect(&canvas, "Effects", {0, 0, GameScene::kWidth, GameScene::kHeight});
    anchors.Add(effects, Anchor::Stretch);
    effects.AddComponent<numbers::UIParticlesController>().vfxNumberExplosionTemplate =
        ExplosionTemplate();
    // The pivot set below lies about 33 units in and 6 down on this 72-unit square. A picture with
    // its fingertip elsewhere needs another pivot, or the finger points beside the tile.
    GameObject& finger = MakeRect(&canvas, "Finger", {0, 0, 72, 72});
    // Its place is the fingertip's, so the finger points at the very middle of a tile.
    finger.transform().pivot = {0.46F, 0.08F};
    auto& image = AddImage(finger, Palette::White, 0.0F, "finger");
    image.raycastTarget = false;
    finger.SetActive(false);
    return image;
}

// The level's settings and the view with its weights share one object, and LevelDesign::Apply
// fills both. The event bus is the same one the GridController gets, so the two speak over one
// channel.
numbers::LevelSettings& BuildLevelSettings(engine::World& world,
                                           const std::shared_ptr<numbers::EventBusSO>& events) {
    GameObject& levelObject = world.CreateObject("LevelSettings");
    auto& view = levelObject.AddComponent<numbers::ViewSimpleLevel>();
    auto& settings = levelObject.AddComponent<numbers::LevelSettings>();
    settings.eventBusSo = events;
    LevelDesign::Apply(settings, view);
    return settings;
}

// The board's controllers, on one object: input and the controller that runs the board.
numbers::GridController& BuildBoardControllers(engine::World& world, const BoardParts& board,
                                               const BottomBarParts& bar, const SoundParts& sounds,
                                               numbers::LevelSettings& settings,
                                               const std::shared_ptr<numbers::EventBusSO>& events) {
    GameObject& controllerObject = world.CreateObject("GridController");
    auto& click = controllerObject.AddComponent<numbers::ClickController>();
    click.sourcePlayer = sounds.taps;
    auto& controller = controllerObject.AddComponent<numbers::GridController>();
    controller.DynamicScoreTemplate = FloatingScoreTemplate();
    controller.restart = bar.restart;
    controller.addNewNumbers = bar.add;
    // The controller wants plain buttons. MakeBooster put Bonus and Button on the same object, so
    // the one leads to the other.
    controller.undo = bar.undo->GetComponent<engine::Button>();
    controller.tip = bar.tip->GetComponent<engine::Button>();
    controller.sourcePlayer = sounds.board;
    controller.GridTransform = board.grid;
    controller.levelSettings = &settings;
    controller.eventBusSo = events;
    return controller;
}

}  // namespace

void GameScene::Build(engine::World& world) {
    // What is already there came over from an earlier scene: it is not this scene's to serve.
    const std::vector<GameObject*> earlier = world.Roots();
    // One shared bus, passed to both the level settings and the board's controller below; giving
    // them separate ones would cut the two off from each other.
    const auto events = numbers::StaticData::GetEvents();

    // Comes before any part with text: the achievement cards ask Res for the current language
    // while they are being built.
    world.CreateObject("Res").AddComponent<numbers::Res>();
    world.CreateObject("Analytics").AddComponent<numbers::Controllers::AnalyticController>();

    // Laid out for kWidth x kHeight; the anchors fit it to the screen's height, now and as the
    // window or the page changes shape.
    GameObject& canvas = MakeRect(nullptr, "Canvas", {0, 0, kWidth, kHeight});
    AddImage(canvas, Palette::Paper);
    // The anchors go on the canvas before its children are made, since the helpers below register
    // objects with them as they go.
    auto& anchors = canvas.AddComponent<engine::ScreenAnchors>();
    anchors.designHeight = kHeight;
    anchors.Add(canvas, Anchor::Stretch);
    GameObject& gameScreen = MakeRect(&canvas, "GameScreen", {0, 0, kWidth, kHeight});
    anchors.Add(gameScreen, Anchor::Stretch);
    gameScreen.AddComponent<numbers::Screen>();

    // Added early and still empty, because MakePanel looks for it on the canvas to register each
    // dialog. SetUpLayout gives it the bars and the board later.
    auto& layout = canvas.AddComponent<ScreenLayout>();
    const TopBarParts topBar = BuildTopBar(gameScreen);
    // The board hangs from the canvas and not from the game screen, so hiding that screen does not
    // by itself hide the board. The full-size screens built after it lie in front and cover it.
    const BoardParts board = BuildBoard(canvas, anchors);
    const BottomBarParts bottomBar = BuildBottomBar(gameScreen);
    const SoundParts sounds = BuildSounds(canvas);
    const AchievementsParts achievements = BuildAchievementsScreen(canvas, anchors);
    DailyPuzzleScreen::Build(canvas, anchors, *achievements.screen);
    WireScreens(world, gameScreen, *topBar.toAchievements, achievements);
    BuildStatistics(world, canvas, gameScreen, *achievements.screen, anchors);
    engine::Image& finger = BuildEffects(canvas, anchors);
    // Built after the effects, so an open dialog lies over the explosion and the tutorial's
    // finger.
    numbers::Alerts& alerts = BuildAlerts(canvas, *sounds.dialogs, anchors);
    BuildSettingsPanel(canvas, *topBar.settings, anchors);
    SetUpLayout(layout, anchors, *topBar.toAchievements, *bottomBar.restart, *board.grid,
                *bottomBar.spacer);
    // The hook sits on the same object as Alerts and is looked up at the tap; without it the
    // button does nothing.
    topBar.daily->onClick.AddPersistentListener(alerts, [&alerts] {
        if (auto* hook = alerts.GetComponent<numbers::TestAlert>()) {
            hook->GetDailyReward();
        }
    });

    GameObject& managerObject = world.CreateObject("GameManager");
    // The music's player is a child of the manager's object, apart from the canvas's sounds, so
    // effects do not interrupt it.
    managerObject.AddComponent<numbers::GameManager>().sourcePlayer =
        &MakePlayer(&managerObject, "Music");

    numbers::LevelSettings& settings = BuildLevelSettings(world, events);
    numbers::GridController& controller =
        BuildBoardControllers(world, board, bottomBar, sounds, settings, events);
    // Set here and not in BuildBottomBar, because the sounds are made after the bar.
    bottomBar.boosters->sourcePlayer = sounds.boosters;
    // Relies on BuildDailyPanel having put the DailyAlert on the same root as Alerts; the result
    // is used without a check.
    alerts.GetComponent<numbers::DailyAlert>()->BonusController = bottomBar.boosters;
    auto& tutorial = world.CreateObject("Tutorial").AddComponent<numbers::TutorialController>();
    tutorial.gridController = &controller;
    tutorial.restart = bottomBar.restart;
    tutorial.plus = bottomBar.add;
    for (numbers::Bonus* booster :
         bottomBar.boosters->gameObject().GetComponentsInChildren<numbers::Bonus>()) {
        // Collects the buttons of all four boosters, found through their Bonus components, so a
        // booster added to the row is included without a change here.
        tutorial.buttonsForOFF.push_back(booster->GetComponent<engine::Button>());
    }
    tutorial.finger = &finger;
    tutorial.fingerMove = "finger";
    tutorial.fingerClick = "finger_press";

    world.CreateObject("Notifications").AddComponent<numbers::Notifications::VantorPushNotifi>();
    // The banner and revenue reports run for the whole application: made with the first game
    // scene, handed each later one's room for the banner.
    GameObject* spacer = bottomBar.spacer;
    if (auto* ads = world.FindObjectOfType<numbers::AdsController>(true)) {
        // The controller came over from an earlier scene, so its room for the banner has to be
        // replaced by the one just built.
        ads->Spacer = spacer;
        if (spacer != nullptr) {
            // Shown at once, as the controller is already running. In the first game scene the
            // room stays hidden at this point.
            spacer->SetActive(true);
        }
    } else {
        world.CreateObject("AdsController").AddComponent<numbers::AdsController>().Spacer = spacer;
    }

    auto& context = world.CreateObject("SceneContext").AddComponent<numbers::SceneContext>();
    // Installing comes before injecting, so the scene's bindings exist when its objects ask for
    // them.
    context.Install(numbers::ProjectContext::Find(world));
    // Goes over what was made since the start of this function and passes by the earlier roots. An
    // object that needs injection must therefore be created above this line; the keyboard and
    // hover objects come after it.
    context.InjectScene(earlier);

    // Keys act through the same buttons the player taps, so both ways share one set of handlers.
    // The achievements screen is passed along with the buttons of both screens.
    auto& keys = world.CreateObject("Keyboard").AddComponent<numbers::KeyboardControl>();
    keys.restart = bottomBar.restart;
    keys.addNumbers = bottomBar.add;
    keys.daily = topBar.daily;
    keys.toAchievements = topBar.toAchievements;
    keys.toGame = achievements.toGame;
    keys.achievementsScreen = achievements.screen;
    world.CreateObject("TileHover").AddComponent<numbers::TileHover>();
}

}  // namespace scenes
