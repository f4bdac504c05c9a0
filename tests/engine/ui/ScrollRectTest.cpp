#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::Vec2;

// A 100 × 100 viewport over a 100 × 400 content whose top is a 50 high button.
struct ScrollScene {
    backends::HeadlessEngine host;
    engine::ScrollRect* scroll = nullptr;
    engine::Transform* content = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;

    ScrollScene() {
        engine::World& world = host.world();
        engine::GameObject& view = uitest::Box(world, "View", nullptr, {0, 0, 100, 100});
        view.AddComponent<engine::Image>();  // catches drags that start between the tiles
        engine::GameObject& c = uitest::Box(world, "Content", &view, {0, 0, 100, 400});
        content = &c.transform();
        scroll = &view.AddComponent<engine::ScrollRect>();
        scroll->set_content(content);
        scroll->inertia = false;
        engine::GameObject& b = uitest::Box(world, "Button", &c, {0, 0, 100, 50});
        b.AddComponent<engine::Image>();
        button = &b.AddComponent<engine::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        host.Step();
    }

    float ContentY() const { return content->localPosition.y; }
    void Drag(Vec2 from, const std::vector<Vec2>& path, bool lift = true) {
        host.input().Down(0, from);
        host.Step();
        for (Vec2 p : path) {
            host.input().Move(0, p);
            host.Step();
        }
        if (lift) {
            host.input().Up(0);
            host.Step();
        }
    }
};

TEST(ScrollRect, DragScrollsTheContentAndKeepsItInBounds) {
    ScrollScene scene;
    // The drag starts once the finger has moved 10 units, from where it is then.
    scene.Drag({50, 80}, {{50, 60}}, false);
    EXPECT_EQ(scene.ContentY(), 0);
    const struct {
        float fingerY;
        float contentY;
    } steps[] = {{10, -50}, {-1000, -300}, {-20, -80}, {1000, 0}};
    for (const auto& s : steps) {
        scene.host.input().Move(0, {50, s.fingerY});
        scene.host.Step();
        EXPECT_EQ(scene.ContentY(), s.contentY) << "finger at " << s.fingerY;
    }
    EXPECT_EQ(scene.content->localPosition.x, 0);  // no sideways scrolling by default
    scene.host.input().Up(0);
    scene.host.Step();
    EXPECT_FALSE(scene.scroll->isDragging());
}

TEST(ScrollRect, SwitchedOffNeitherDragsNorWheels) {
    ScrollScene scene;
    scene.scroll->set_enabled(false);
    scene.Drag({50, 80}, {{50, 60}, {50, 10}});
    scene.host.input().Scroll(30);
    scene.host.Step();
    EXPECT_EQ(scene.ContentY(), 0);

    scene.scroll->set_enabled(true);
    scene.host.input().Scroll(30);  // no mouse position: the topmost scroll view takes it
    scene.host.Step();
    EXPECT_EQ(scene.ContentY(), -30);
    scene.host.input().Scroll(-100);
    scene.host.Step();
    EXPECT_EQ(scene.ContentY(), 0);
}

TEST(ScrollRect, SmallMovesStillClickButARealDragScrollsInstead) {
    const struct {
        std::vector<Vec2> path;
        int clicks;
        float contentY;
    } cases[] = {
        {{{50, 20}}, 1, 0},               // 5 units: a shaky tap
        {{{50, -5}, {50, -25}}, 0, -20},  // 30 units, then 20 more that scroll
    };
    for (const auto& c : cases) {
        ScrollScene scene;
        scene.Drag({50, 25}, c.path);
        EXPECT_EQ(scene.clicks, c.clicks) << c.path.size() << " moves";
        EXPECT_EQ(scene.ContentY(), c.contentY) << c.path.size() << " moves";
    }
}

TEST(ScrollRect, NormalizedPositionScrollIntoViewAndShrinkingContent) {
    ScrollScene scene;
    scene.scroll->set_verticalNormalizedPosition(0.5F);
    EXPECT_EQ(scene.ContentY(), -150);
    EXPECT_FLOAT_EQ(scene.scroll->verticalNormalizedPosition(), 0.5F);
    scene.scroll->set_verticalNormalizedPosition(0.0F);
    EXPECT_EQ(scene.ContentY(), -300);

    engine::GameObject& far =
        uitest::Box(scene.host.world(), "Far", &scene.content->gameObject(), {0, 300, 100, 40});
    scene.scroll->set_verticalNormalizedPosition(1.0F);
    scene.scroll->ScrollIntoView(far.transform());
    EXPECT_EQ(scene.ContentY(), -240);  // just far enough for its bottom edge
    scene.scroll->ScrollIntoView(far.transform(), 10);
    EXPECT_EQ(scene.ContentY(), -250);
    scene.scroll->ScrollIntoView(scene.button->transform());
    EXPECT_EQ(scene.ContentY(), 0);

    engine::LogCapture capture;
    scene.scroll->ScrollIntoView(scene.scroll->transform());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "not inside its content"));
    EXPECT_EQ(scene.ContentY(), 0);

    // Rows go: the content shrinks and is pulled back so no gap shows at the bottom.
    scene.scroll->set_verticalNormalizedPosition(0.0F);
    scene.content->size.y = 150;
    scene.host.Step();
    EXPECT_EQ(scene.ContentY(), -50);
}

TEST(ScrollRect, FlingCoastsToTheEdgeAndATouchStopsIt) {
    ScrollScene scene;
    scene.scroll->inertia = true;
    scene.Drag({50, 90}, {{50, 70}, {50, 50}, {50, 30}, {50, 10}}, false);
    EXPECT_EQ(scene.ContentY(), -60);
    scene.host.input().Up(0);
    scene.host.Step();
    scene.host.Step();
    EXPECT_LT(scene.ContentY(), -62);  // keeps going after the lift
    scene.host.Advance(3.0);
    EXPECT_EQ(scene.ContentY(), -300);  // and stops at the end
    EXPECT_EQ(scene.scroll->velocity(), (Vec2{0, 0}));

    scene.Drag({50, 10}, {{50, 30}, {50, 50}, {50, 70}});
    scene.host.input().Down(0, {50, 50});
    scene.host.Step();
    const float held = scene.ContentY();
    EXPECT_LT(held, 0);  // caught on its way back up
    scene.host.StepFrames(10);
    EXPECT_EQ(scene.ContentY(), held);
}

// The content moved sideways under the finger (the desktop's nudge does that) while a vertical
// list is dragged: no sideways speed may be left over to keep the list "moving" after the lift.
TEST(ScrollRect, ASidewaysMoveOfTheContentDuringADragLeavesNoSpeedBehind) {
    ScrollScene scene;
    scene.scroll->inertia = true;
    scene.Drag({50, 90}, {{50, 70}, {50, 50}}, false);
    scene.host.StepFrames(90);  // the finger rests: the list comes to a stop under it
    for (const float x : {6.0F, -6.0F, 6.0F}) {
        scene.content->localPosition.x = x;
        scene.host.input().Move(0, {50, 50});
        scene.host.Step();
    }
    scene.content->localPosition.x = 0.0F;
    EXPECT_EQ(scene.scroll->velocity().x, 0.0F);
    scene.host.input().Up(0);
    scene.host.StepFrames(3);
    EXPECT_FALSE(scene.scroll->IsMoving()) << "a list at rest under a resting finger stays at rest";
}

// Switches the scroll view off as soon as the finger reaches it, as an aimed booster does.
class StopsScrollingOnEnter final : public engine::Component, public engine::IPointerEnterHandler {
  public:
    explicit StopsScrollingOnEnter(engine::ScrollRect& scroll) : scroll_(scroll) {}
    void OnPointerEnter(engine::PointerEventData& /*e*/) override { scroll_.set_enabled(false); }

  private:
    engine::ScrollRect& scroll_;
};

TEST(ScrollRect, AHandlerThatSwitchesItOffOnEnterKeepsTheBoardStillUnderTheFinger) {
    ScrollScene scene;
    engine::GameObject& tile =
        uitest::Box(scene.host.world(), "Tile", &scene.content->gameObject(), {0, 50, 100, 50});
    tile.AddComponent<engine::Image>();
    tile.AddComponent<StopsScrollingOnEnter>(*scene.scroll);
    std::vector<std::string> log;
    tile.AddComponent<uitest::PointerLog>(log);
    scene.button->gameObject().AddComponent<uitest::PointerLog>(log);

    scene.Drag({50, 75}, {{50, 60}, {50, 30}, {50, 10}});
    EXPECT_EQ(scene.ContentY(), 0);
    EXPECT_EQ(uitest::Take(log),
              (std::vector<std::string>{"Tile:enter", "Tile:down", "Tile:exit", "Button:enter",
                                        "Tile:up(press=Tile)", "Button:exit"}));
    EXPECT_EQ(scene.clicks, 0);
}

}  // namespace
