#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace {

// A digit countdown as the daily-reward timer draws it: whole seconds left, from the clock.
class Countdown final : public engine::Component {
  public:
    engine::Text* label = nullptr;
    void Update() override {
        const double left = 100.0 - gameObject().world().time().time();
        label->text = std::to_string(static_cast<int>(std::ceil(left)));
    }
};

// Runs a routine started from the test.
class Host final : public engine::Component {};

engine::Routine WaitThen(double seconds, bool realtime, bool* done) {
    if (realtime) {
        co_await engine::WaitForSecondsRealtime(seconds);
    } else {
        co_await engine::WaitForSeconds(seconds);
    }
    *done = true;
}

engine::Routine EveryFrame() {
    for (;;) {
        co_await engine::WaitForNextFrame();
    }
}

class LowPowerFrameTest : public testing::Test {
  protected:
    LowPowerFrameTest() {
        engine::Log::Global().SetEchoToStderr(false);
        host.engine().SetDrawOnlyChanges(true);
        engine::GameObject& card = world.CreateObject("Card");
        card.transform().size = {100, 100};
        card.AddComponent<engine::Image>();
        host_ = &card.AddComponent<Host>();
    }

    // Steps until the picture stops changing, as a window does after its last change.
    void Settle() {
        for (int i = 0; i < 10 && (host.engine().DrewLastFrame() || Busy()); ++i) {
            host.Step();
        }
    }
    bool Busy() { return host.engine().Activity().busy; }
    std::optional<double> DueIn() { return host.engine().Activity().nextDueIn; }

    backends::HeadlessEngine host;
    engine::World& world = host.world();
    Host* host_ = nullptr;
};

TEST_F(LowPowerFrameTest, ARestingPictureIsDrawnOnceAndAgainOnlyWhenItChangesOrIsLost) {
    host.Step();
    EXPECT_TRUE(host.engine().DrewLastFrame());
    Settle();
    const std::size_t drawn = host.renderer().frames();
    host.StepFrames(20);
    EXPECT_EQ(host.renderer().frames(), drawn);
    EXPECT_FALSE(Busy());
    EXPECT_EQ(DueIn(), std::nullopt);

    // A window that was covered and shown again has lost its picture.
    host.engine().RequestRedraw();
    EXPECT_TRUE(Busy());
    host.Step();
    EXPECT_EQ(host.renderer().frames(), drawn + 1);

    world.FindObjectOfType<engine::Image>()->color = engine::Color::Rgb(0x336699);
    host.Step();
    EXPECT_EQ(host.renderer().frames(), drawn + 2);
    EXPECT_TRUE(Busy());  // one more frame at full rate, in case the change goes on
    host.Step();
    EXPECT_EQ(host.renderer().frames(), drawn + 2);
    EXPECT_FALSE(Busy());
}

TEST_F(LowPowerFrameTest, ACountdownIsDrawnWhenItsDigitsChangeAndOnlyThen) {
    engine::GameObject& timer = world.CreateObject("Timer");
    timer.transform().size = {100, 40};
    auto& countdown = timer.AddComponent<Countdown>();
    countdown.label = &timer.AddComponent<engine::Text>();
    countdown.label->fontSize = 20;
    Settle();
    // Ticks of a resting window: a tenth of a second each, over three and a half seconds.
    std::vector<std::string> shown;
    for (int tick = 0; tick < 35; ++tick) {
        host.Step(0.1);
        if (host.engine().DrewLastFrame()) {
            shown.push_back(countdown.label->text);
        }
    }
    EXPECT_EQ(shown.size(), 3U);
    EXPECT_FALSE(Busy());
}

TEST_F(LowPowerFrameTest, TimedWaitsAreDueWhenTheyAreAndFarOnesDoNotKeepTheRateUp) {
    Settle();
    bool gameDone = false;
    bool realDone = false;
    host_->StartCoroutine(WaitThen(300.0, false, &gameDone));
    host_->StartCoroutine(WaitThen(0.25, true, &realDone));
    EXPECT_FALSE(Busy());
    ASSERT_TRUE(DueIn().has_value());
    EXPECT_NEAR(*DueIn(), 0.25, 1e-9);
    // Sleeping exactly as long as the loop is told to finds the wait due.
    host.Step(*DueIn());
    EXPECT_TRUE(realDone);
    ASSERT_TRUE(DueIn().has_value());
    EXPECT_NEAR(*DueIn(), 299.75, 1e-6);
    // The game clock at half speed takes twice as long in real seconds; stopped, never.
    world.time().set_timeScale(0.5);
    EXPECT_NEAR(*DueIn(), 599.5, 1e-6);
    world.time().set_timeScale(0.0);
    EXPECT_EQ(DueIn(), std::nullopt);
    world.time().set_timeScale(1.0);
    EXPECT_FALSE(gameDone);

    host_->StartCoroutine(EveryFrame());
    EXPECT_TRUE(Busy());
}

TEST_F(LowPowerFrameTest, WhatMovesKeepsTheFullRate) {
    struct Case {
        const char* name;
        std::function<void()> start;
        bool busyBeforeAFrame;  // or only once a frame has seen it
    };
    const std::vector<Case> cases = {
        {"a tween", [&] { engine::DOFade(*world.FindObjectOfType<engine::Image>(), 0.2F, 0.5F); },
         false},
        {"a finger on the screen",
         [&] {
             host.input().Down(0, {10, 10});
         },
         false},
        {"a particle effect",
         [&] {
             engine::GameObject& burst = world.CreateObject("Burst");
             auto& particles = burst.AddComponent<engine::ParticleSystem>();
             particles.startLifetime = 0.4F;
             particles.duration = 0.2F;
         },
         false},
        {"a component made for the next frame",
         [&] { world.CreateObject("New").AddComponent<Host>(); }, true},
    };
    for (const Case& c : cases) {
        Settle();
        ASSERT_FALSE(Busy()) << c.name;
        c.start();
        if (c.busyBeforeAFrame) {
            EXPECT_TRUE(Busy()) << c.name;
        }
        host.Step();
        if (!c.busyBeforeAFrame) {
            EXPECT_TRUE(Busy()) << c.name;
        }
        host.input().Up(0);
        host.Advance(1.0);
        Settle();
        EXPECT_FALSE(Busy()) << c.name << ": still busy once it is over";
    }
}

TEST_F(LowPowerFrameTest, AnAnimatorIsBusyForATriggerItWillTakeAndDueForATimedState) {
    engine::GameObject& panel = world.CreateObject("Panel");
    auto& animator = panel.AddComponent<engine::Animator>();
    animator.AddState({"Hidden", {}, 0.0F, ""})
        .AddState({"Hiding", {}, 0.12F, "Hidden"})
        .AddState({"Shown", {}, 0.0F, ""})
        .AddTransition("Hidden", "Show", "Shown")
        .AddTransition("Shown", "Hide", "Hiding")
        .AddTrigger("Stray");
    Settle();
    EXPECT_FALSE(Busy());

    // Set after the Updates (from a routine or a tween's end): taken in the next frame.
    animator.SetTrigger("Show");
    EXPECT_TRUE(Busy());
    host.Step();
    EXPECT_TRUE(animator.IsInState("Shown"));
    Settle();
    // A trigger no state can take now waits, but gives the loop nothing to do.
    animator.SetTrigger("Stray");
    EXPECT_FALSE(Busy());

    animator.SetTrigger("Hide");
    host.Step();
    ASSERT_TRUE(animator.IsInState("Hiding"));
    Settle();
    ASSERT_TRUE(animator.IsInState("Hiding"));
    ASSERT_TRUE(DueIn().has_value());
    host.Step(*DueIn() + 1e-6);
    EXPECT_TRUE(animator.IsInState("Hidden"));
}

TEST(LowPowerFrames, WithoutLowPowerEveryFrameDraws) {
    backends::HeadlessEngine host;
    host.world().CreateObject("Card").AddComponent<engine::Image>();
    host.StepFrames(5);
    EXPECT_EQ(host.renderer().frames(), 5U);
}

}  // namespace
