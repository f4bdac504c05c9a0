/*
 * Checks which object a pointer hits and which enter, exit, down, up and click events follow, in
 * order. Handlers write to one shared log, which is taken and emptied after each frame, so every
 * expectation covers that frame alone. RunFrames plays scripted touches against a fresh TwoTiles
 * scene. The last two tests go further: one builds a layered scene to probe raycasts and bubbling,
 * the other bypasses the host's input to feed a resting mouse by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "backends/headless/HeadlessEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Vec2;
using Strings = std::vector<std::string>;

// A board with two tiles side by side; the board handles events but catches none itself.
struct TwoTiles {
    backends::HeadlessEngine host;
    Strings log;

    TwoTiles() {
        engine::World& world = host.world();
        engine::GameObject& board = uitest::Box(world, "Board", nullptr, {0, 0, 200, 100});
        // The log is passed by reference to every handler, so the scene must stay in place while
        // they exist.
        board.AddComponent<uitest::PointerLog>(log);
        for (const auto& [name, x] : {std::pair{"A", 0.0F}, std::pair{"B", 100.0F}}) {
            engine::GameObject& tile = uitest::Box(world, name, &board, {x, 0, 100, 100});
            tile.AddComponent<engine::Image>();
            tile.AddComponent<uitest::PointerLog>(log);
        }
    }
};

// The centres of the two tiles, which span 0 to 100 and 100 to 200 across.
constexpr Vec2 kOnA{50, 50};
constexpr Vec2 kOnB{150, 50};

// One step of a script: act changes the input before the host steps, and expected is everything
// logged during that step, with an empty list meaning silence.
struct Frame {
    std::function<void(backends::ScriptedInput&)> act;
    Strings expected;
};

void RunFrames(const std::vector<Frame>& frames) {
    TwoTiles scene;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i].act(scene.host.input());
        scene.host.Step();
        EXPECT_EQ(uitest::Take(scene.log), frames[i].expected) << "frame " << i + 1;
    }
}

// The functions down and move return an action holding its own copy of the point, while lift,
// cancel and still are actions themselves and are listed without a call.
const auto down = [](Vec2 at) { return [at](backends::ScriptedInput& in) { in.Down(0, at); }; };
const auto move = [](Vec2 to) { return [to](backends::ScriptedInput& in) { in.Move(0, to); }; };
const auto lift = [](backends::ScriptedInput& in) { in.Up(0); };
const auto cancel = [](backends::ScriptedInput& in) { in.Cancel(0); };
const auto still = [](backends::ScriptedInput& /*in*/) {};

// Board is the parent of both tiles, so moving from A to B neither leaves nor re-enters it. The up
// still goes to A, which took the press, but lifting over B makes no click. A has already had its
// exit, so only B and Board get one at the end.
TEST(PointerEvents, DragAcrossTilesEntersAndLeavesWhileDownAndDoesNotClick) {
    RunFrames({
        {down(kOnA), {"A:enter", "Board:enter", "A:down"}},
        {still, {}},
        {move(kOnB), {"A:exit", "B:enter"}},
        {lift, {"A:up(press=A)", "B:exit", "Board:exit"}},
        {still, {}},
    });
}

// A lifted touch no longer points at anything, so the exits follow in the same frame, after the up
// and the click.
TEST(PointerEvents, TapClicksThenLeaves) {
    RunFrames({
        {down(kOnA), {"A:enter", "Board:enter", "A:down"}},
        {lift, {"A:up(press=A)", "A:click", "A:exit", "Board:exit"}},
    });
}

// The click depends on where the pointer is lifted, not on whether it left the tile in between.
TEST(PointerEvents, ComingBackToThePressedTileStillClicks) {
    RunFrames({
        {down(kOnA), {"A:enter", "Board:enter", "A:down"}},
        {move(kOnB), {"A:exit", "B:enter"}},
        {move(kOnA), {"B:exit", "A:enter"}},
        {lift, {"A:up(press=A)", "A:click", "A:exit", "Board:exit"}},
    });
}

TEST(PointerEvents, CancelledTouchLiftsAndLeavesWithoutClick) {
    RunFrames({
        {down(kOnA), {"A:enter", "Board:enter", "A:down"}},
        {cancel, {"A:up(press=A)", "A:exit", "Board:exit"}},
    });
}

TEST(PointerEvents, TopmostTargetWinsAndEventsBubbleToTheFirstHandler) {
    backends::HeadlessEngine host;
    engine::World& world = host.world();
    Strings log;
    engine::GameObject& screen = uitest::Box(world, "Screen", nullptr, {0, 0, 400, 400});
    engine::GameObject& back = uitest::Box(world, "Back", &screen, {0, 0, 400, 400});
    back.AddComponent<engine::Image>();
    back.AddComponent<uitest::PointerLog>(log);
    engine::GameObject& card = uitest::Box(world, "Card", &screen, {50, 50, 100, 100});
    card.AddComponent<uitest::PointerLog>(log);
    engine::GameObject& face = uitest::Box(world, "Face", &card, {0, 0, 100, 100});
    face.AddComponent<engine::Image>();
    // On screen the label covers 60 to 110 across and 60 to 80 down, so (70, 65) hits it while
    // (75, 120) falls on the bare face.
    uitest::Box(world, "Label", &face, {10, 10, 50, 20}).AddComponent<engine::Text>();
    // Drawn above everything, but none of these may catch the pointer.
    uitest::Box(world, "Glass", &screen, {0, 0, 400, 400})
        .AddComponent<engine::Image>()
        .raycastTarget = false;
    engine::GameObject& veil = uitest::Box(world, "Veil", &screen, {300, 300, 100, 100});
    // The flag sits on the parent, and the image below it must obey it too.
    veil.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    uitest::Box(world, "VeilImage", &veil, {0, 0, 100, 100}).AddComponent<engine::Image>();
    engine::GameObject& hidden = uitest::Box(world, "Hidden", &screen, {0, 0, 400, 400});
    hidden.AddComponent<engine::Image>();
    hidden.SetActive(false);
    uitest::Box(world, "Off", &screen, {0, 0, 400, 400})
        .AddComponent<engine::Image>()
        .set_enabled(false);
    // A scroll view whose only tile lies below its viewport.
    engine::GameObject& list = uitest::Box(world, "List", &screen, {200, 0, 100, 100});
    engine::GameObject& content = uitest::Box(world, "Content", &list, {0, 0, 100, 300});
    list.AddComponent<engine::ScrollRect>().set_content(&content.transform());
    // This tile covers 200 to 300 across and 150 to 250 down, so the probe at (250, 200) is inside
    // it but outside the list's own 100-high box.
    uitest::Box(world, "Far", &content, {0, 150, 100, 100}).AddComponent<engine::Image>();

    const struct {
        Vec2 point;
        const char* expected;
    } cases[] = {
        {{75, 120}, "Face"},    // the card's face, under transparent glass
        {{70, 65}, "Label"},    // a deeper child is drawn later, so it is on top
        {{10, 10}, "Back"},     // nothing else there
        {{350, 350}, "Back"},   // the veil lets the pointer through
        {{250, 200}, "Back"},   // the far tile is clipped away by its viewport
        {{500, 500}, nullptr},  // off everything
    };
    for (const auto& c : cases) {
        const engine::GameObject* hit = engine::UiSystem::Raycast(world, c.point);
        EXPECT_EQ(hit != nullptr ? hit->name() : "", c.expected != nullptr ? c.expected : "")
            << "at " << c.point.x << "," << c.point.y;
    }

    host.input().Down(0, {75, 120});
    host.Step();
    host.input().Up(0);
    host.Step();
    // The face has no handler: everything goes to the card above it, and the background,
    // which is not in the hit's chain, hears nothing.
    EXPECT_EQ(uitest::Take(log), (Strings{"Card:enter", "Card:down", "Card:up(press=Card)",
                                          "Card:click", "Card:exit"}));
}

TEST(PointerEvents, RestingMouseHoversAndKeepsItsEnterWhenItPresses) {
    TwoTiles scene;
    engine::World& world = scene.host.world();
    engine::UiSystem& ui = scene.host.engine().ui();
    engine::Input mouse;
    // BeginFrame has to come before the dispatch, which reads the input state it sets up. The host
    // is never stepped here, so nothing else produces events.
    const auto frame = [&](engine::InputFrame f) {
        mouse.BeginFrame(f);
        ui.DispatchPointerEvents(world, mouse);
        return uitest::Take(scene.log);
    };
    // These frames share one point. In the first it is the resting mouse's position; in the other
    // two it belongs to touch 0, whose third field is true while pressed and false for the lift.
    const engine::InputFrame hoverOnA{{}, 0.0F, kOnA, true, {}};
    const engine::InputFrame pressOnA{{{0, kOnA, true, false}}, 0.0F, {}, false, {}};
    const engine::InputFrame liftOnA{{{0, kOnA, false, false}}, 0.0F, {}, false, {}};

    EXPECT_EQ(frame(hoverOnA), (Strings{"A:enter", "Board:enter"}));
    EXPECT_EQ(frame(hoverOnA), Strings{});
    // The mouse was already over A, so the press adds a down but no second enter. The lift then
    // sends exits, so the next hover has to enter again, and a frame without any pointer ends that
    // hover.
    EXPECT_EQ(frame(pressOnA), Strings{"A:down"});
    EXPECT_EQ(frame(liftOnA), (Strings{"A:up(press=A)", "A:click", "A:exit", "Board:exit"}));
    EXPECT_EQ(frame(hoverOnA), (Strings{"A:enter", "Board:enter"}));
    EXPECT_EQ(frame({}), (Strings{"A:exit", "Board:exit"}));
}

}  // namespace
