#include "backends/sdl/PointerTracker.h"

#include <gtest/gtest.h>

#include "engine/ui/Input.h"

namespace {

using backends::sdl::PointerTracker;
using engine::InputFrame;
using engine::Vec2;

constexpr int kLeft = 1;
constexpr int kRight = 3;

const engine::RawPointer* Find(const InputFrame& frame, int id) {
    for (const auto& p : frame.pointers) {
        if (p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

TEST(PointerTracker, TheMouseHoversUntilAButtonMakesItFingerZero) {
    PointerTracker t;
    t.MouseMoved({10, 20});
    InputFrame f = t.Poll();
    EXPECT_TRUE(f.pointers.empty());
    EXPECT_TRUE(f.hasHover);
    EXPECT_EQ(f.hoverPosition, (Vec2{10, 20}));

    t.MouseButton(kLeft, true, {11, 21});
    t.MouseMoved({30, 40});
    f = t.Poll();
    ASSERT_EQ(f.pointers.size(), 1U);
    EXPECT_EQ(f.pointers[0].id, PointerTracker::kMousePointer);
    EXPECT_TRUE(f.pointers[0].down);
    EXPECT_EQ(f.pointers[0].position, (Vec2{30, 40}));
    EXPECT_FALSE(f.hasHover);

    // Another button and its release do not lift the finger; the primary's release does.
    t.MouseButton(kRight, true, {30, 40});
    t.MouseButton(kRight, false, {30, 40});
    EXPECT_TRUE(t.Poll().pointers.at(0).down);
    t.MouseButton(kLeft, false, {35, 45});
    f = t.Poll();
    ASSERT_EQ(f.pointers.size(), 1U);
    EXPECT_FALSE(f.pointers[0].down);
    EXPECT_EQ(f.pointers[0].position, (Vec2{35, 45}));
    EXPECT_FALSE(f.hasHover);  // not while the finger lifts

    f = t.Poll();
    EXPECT_TRUE(f.pointers.empty());
    EXPECT_TRUE(f.hasHover);
    t.MouseLeft();
    EXPECT_FALSE(t.Poll().hasHover);
}

// A desktop player expects a right or middle click to do nothing on the board: no finger goes
// down, so nothing is selected, and the mouse keeps hovering.
TEST(PointerTracker, OnlyThePrimaryButtonIsAFinger) {
    PointerTracker t;
    t.MouseMoved({10, 20});
    for (const int button : {kRight, 2}) {
        t.MouseButton(button, true, {12, 22});
        InputFrame f = t.Poll();
        EXPECT_TRUE(f.pointers.empty()) << button;
        EXPECT_TRUE(f.hasHover);
        t.MouseButton(button, false, {12, 22});
        f = t.Poll();
        EXPECT_TRUE(f.pointers.empty()) << button;
        EXPECT_EQ(f.hoverPosition, (Vec2{12, 22}));
    }
    // A left press while the right is held is a finger as ever, and the right's release
    // does not lift it.
    t.MouseButton(kRight, true, {12, 22});
    t.MouseButton(kLeft, true, {12, 22});
    t.MouseButton(kRight, false, {12, 22});
    const InputFrame f = t.Poll();
    ASSERT_EQ(f.pointers.size(), 1U);
    EXPECT_TRUE(f.pointers[0].down);
}

TEST(PointerTracker, AClickInsideOneFrameIsSeenDownThenUp) {
    PointerTracker t;
    t.MouseButton(kLeft, true, {5, 5});
    t.MouseButton(kLeft, false, {5, 5});
    InputFrame f = t.Poll();
    ASSERT_EQ(f.pointers.size(), 1U);
    EXPECT_TRUE(f.pointers[0].down);
    f = t.Poll();
    ASSERT_EQ(f.pointers.size(), 1U);
    EXPECT_FALSE(f.pointers[0].down);
    EXPECT_TRUE(t.Poll().pointers.empty());
}

TEST(PointerTracker, TouchesArePointersFromOneThatReuseTheLowestFreeNumber) {
    PointerTracker t;
    t.FingerDown(9001, {1, 1});
    t.FingerDown(42, {2, 2});
    InputFrame f = t.Poll();
    ASSERT_NE(Find(f, 1), nullptr);
    ASSERT_NE(Find(f, 2), nullptr);
    EXPECT_EQ(Find(f, 1)->position, (Vec2{1, 1}));

    t.FingerMoved(42, {3, 3});
    t.FingerUp(9001, {1, 1});
    f = t.Poll();
    EXPECT_FALSE(Find(f, 1)->down);
    EXPECT_EQ(Find(f, 2)->position, (Vec2{3, 3}));

    t.FingerDown(7, {4, 4});  // number 1 is free again
    f = t.Poll();
    ASSERT_NE(Find(f, 1), nullptr);
    EXPECT_TRUE(Find(f, 1)->down);
    EXPECT_EQ(Find(f, 1)->position, (Vec2{4, 4}));
    // Events for fingers never seen going down are ignored.
    t.FingerMoved(123, {9, 9});
    t.FingerUp(123, {9, 9});
    EXPECT_EQ(t.Poll().pointers.size(), 2U);
}

TEST(PointerTracker, LosingFocusCancelsHeldPointersAndTheWheelAddsUpOncePerFrame) {
    PointerTracker t;
    t.MouseButton(kLeft, true, {5, 5});
    t.FingerDown(1, {6, 6});
    t.Poll();
    t.FingerDown(2, {7, 7});  // not yet seen by the engine: simply dropped
    t.CancelAll();
    InputFrame f = t.Poll();
    ASSERT_EQ(f.pointers.size(), 2U);
    for (const auto& p : f.pointers) {
        EXPECT_TRUE(p.cancelled) << p.id;
        EXPECT_FALSE(p.down) << p.id;
    }
    EXPECT_TRUE(t.Poll().pointers.empty());

    t.Wheel(60.0F);
    t.Wheel(-20.0F);
    EXPECT_FLOAT_EQ(t.Poll().scrollDelta, 40.0F);
    EXPECT_FLOAT_EQ(t.Poll().scrollDelta, 0.0F);
}

// The engine's own reading of the tracker: a quick tap still clicks a button.
TEST(PointerTracker, AQuickTapReachesTheEngineAsATouchThatBeginsAndEnds) {
    PointerTracker t;
    engine::Input input;
    t.MouseButton(kLeft, true, {5, 5});
    t.MouseButton(kLeft, false, {5, 5});
    input.BeginFrame(t.Poll());
    ASSERT_EQ(input.touches().size(), 1U);
    EXPECT_EQ(input.touches()[0].phase, engine::TouchPhase::Began);
    input.BeginFrame(t.Poll());
    ASSERT_EQ(input.touches().size(), 1U);
    EXPECT_EQ(input.touches()[0].phase, engine::TouchPhase::Ended);
}

}  // namespace
