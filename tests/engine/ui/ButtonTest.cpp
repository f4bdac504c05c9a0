/*
 * Checks the listener lists of UiEvent on their own, then a Button that fires such an event from
 * pointer input. ButtonScene puts a button in a panel with a CanvasGroup, and its Tap presses and
 * lifts over the button in two separate frames. Results are read from listeners that count or log
 * calls; persistent listeners run ahead of those added by code and outlive RemoveAllListeners. The
 * later tests block the button through its own flags or its group, and read the tint it lays on
 * its image.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "backends/headless/HeadlessEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"

namespace {

using Strings = std::vector<std::string>;

TEST(UiEvent, RemoveAllListenersKeepsPersistentOnesWhichRunFirst) {
    engine::UiEvent<int> event;
    Strings calls;
    event.AddListener([&](int v) { calls.push_back("code1:" + std::to_string(v)); });
    event.AddPersistentListener([&](int v) { calls.push_back("scene:" + std::to_string(v)); });
    // This handle is kept because RemoveListener needs it. Ignoring the handle of the first
    // listener does not end that subscription: it still runs for the value 2.
    const engine::Subscription second =
        event.AddListener([&](int v) { calls.push_back("code2:" + std::to_string(v)); });

    event.Invoke(1);
    EXPECT_EQ(calls, (Strings{"scene:1", "code1:1", "code2:1"}));

    event.RemoveListener(second);
    event.Invoke(2);
    event.RemoveAllListeners();
    event.Invoke(3);
    EXPECT_EQ(calls, (Strings{"scene:1", "code1:1", "code2:1", "scene:2", "code1:2", "scene:3"}));
    EXPECT_EQ(event.ListenerCount(), 0U);
    EXPECT_EQ(event.PersistentListenerCount(), 1U);
}

TEST(UiEvent, ChangesDuringInvokeApplyFromTheNextInvoke) {
    engine::UiEvent<> event;
    Strings calls;
    // The scene's listener clears the code's listeners and adds a new one, as a dialog's
    // button does when it closes; the listeners of this press still all run.
    event.AddPersistentListener([&] {
        calls.push_back("scene");
        event.RemoveAllListeners();
        event.AddListener([&] { calls.push_back("next"); });
    });
    event.AddListener([&] { calls.push_back("old"); });

    event.Invoke();
    EXPECT_EQ(calls, (Strings{"scene", "old"}));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (Strings{"scene", "next"}));
}

struct ButtonScene {
    backends::HeadlessEngine host;
    engine::Button* button = nullptr;
    engine::Image* image = nullptr;
    engine::CanvasGroup* group = nullptr;
    int clicks = 0;

    ButtonScene() {
        engine::World& world = host.world();
        engine::GameObject& panel = uitest::Box(world, "Panel", nullptr, {0, 0, 200, 200});
        group = &panel.AddComponent<engine::CanvasGroup>();
        engine::GameObject& b = uitest::Box(world, "Button", &panel, {50, 50, 100, 50});
        image = &b.AddComponent<engine::Image>();
        button = &b.AddComponent<engine::Button>();
        // The listener holds a pointer to this scene, so a ButtonScene must not be copied or
        // moved.
        button->onClick.AddListener([this] { ++clicks; });
    }

    // The click comes with the lift, so one tap takes two frames. The point is the button's
    // centre: 50 + 100 / 2 = 100 across and 50 + 50 / 2 = 75 down.
    void Tap() {
        host.input().Down(0, {100, 75});
        host.Step();
        host.input().Up(0);
        host.Step();
    }
};

TEST(Button, ClickRunsSceneListenersThatSurviveRemoveAllListeners) {
    ButtonScene scene;
    Strings calls;
    scene.button->onClick.AddPersistentListener([&] { calls.push_back("scene"); });
    scene.button->onClick.AddListener([&] { calls.push_back("code"); });
    scene.Tap();
    EXPECT_EQ(calls, (Strings{"scene", "code"}));
    EXPECT_EQ(scene.clicks, 1);

    // This also drops the counter added by the scene's constructor, which is why clicks stays at 1
    // after the second tap.
    scene.button->onClick.RemoveAllListeners();
    scene.Tap();
    EXPECT_EQ(calls, (Strings{"scene", "code", "scene"}));
    EXPECT_EQ(scene.clicks, 1);
}

TEST(Button, IgnoresClicksWhileNotInteractableItselfOrThroughItsGroup) {
    ButtonScene scene;
    scene.button->set_interactable(false);
    scene.Tap();
    // Calling Click directly is refused as well, and its false result tells the caller so.
    EXPECT_FALSE(scene.button->Click());
    EXPECT_EQ(scene.clicks, 0);

    scene.button->set_interactable(true);
    // The button's own flag is on again here, so the group alone must be what blocks the tap.
    scene.group->interactable = false;
    scene.Tap();
    EXPECT_EQ(scene.clicks, 0);

    scene.group->interactable = true;
    scene.Tap();
    EXPECT_EQ(scene.clicks, 1);
    scene.button->set_enabled(false);
    scene.Tap();
    EXPECT_EQ(scene.clicks, 1);
}

TEST(Button, TintsItsGraphicWithoutTouchingItsColour) {
    ButtonScene scene;
    const engine::Color own = engine::Color::Rgb(0x3366CC);
    scene.image->color = own;
    const engine::ColorBlock& colors = scene.button->colors;

    scene.host.input().Down(0, {100, 75});
    scene.host.Step();
    EXPECT_EQ(scene.image->tint(), colors.pressedColor);
    scene.host.input().Up(0);
    scene.host.Step();
    EXPECT_EQ(scene.image->tint(), colors.normalColor);
    // The disabled tint is expected at once, with no step in between.
    scene.button->set_interactable(false);
    EXPECT_EQ(scene.image->tint(), colors.disabledColor);
    EXPECT_EQ(scene.image->color, own);
}

}  // namespace
