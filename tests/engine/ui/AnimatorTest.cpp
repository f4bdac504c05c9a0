/*
 * Drives an Animator through a headless engine and checks its current state, the triggers still
 * set and the order in which entry callbacks ran. Panel builds the three-state dialog shared by
 * the first three tests, and each of its states appends its name to one list on entry. Setting a
 * trigger only records it until the host steps, whereas Play switches at once, so a test has to
 * step between a trigger and its effect. The last test swaps the panel for a small game component
 * to check the order of updates within one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/ui/Animator.h"

namespace {

using Strings = std::vector<std::string>;

// A dialog panel as the scenes author it: hidden, popping in through a short state, shown.
struct Panel {
    backends::HeadlessEngine host;
    engine::Animator* animator = nullptr;
    Strings entered;

    Panel() {
        animator = &host.world().CreateObject("Panel").AddComponent<engine::Animator>();
        // The entry callback keeps a pointer to this Panel and its own copy of the name, so a
        // Panel must stay where it was built. With the default duration and empty next name, a
        // state stays until a trigger or Play moves it.
        const auto state = [this](std::string name, float duration = 0.0F, std::string next = {}) {
            return engine::AnimatorState{name, [this, name] { entered.push_back(name); }, duration,
                                         std::move(next)};
        };
        animator->AddState(state("Hidden"))
            .AddState(state("Opening", 0.25F, "Shown"))
            .AddState(state("Shown"))
            .AddTransition("Hidden", "Show", "Opening")
            .AddAnyStateTransition("Hide", "Hidden")
            .AddTrigger("Open");
    }
};

TEST(Animator, TriggersMoveBetweenStatesAndTimedStatesMoveOnByThemselves) {
    Panel panel;
    engine::Animator& a = *panel.animator;
    EXPECT_EQ(a.GetCurrentStateName(), "Hidden");  // before its first frame, too
    panel.host.Step();
    EXPECT_EQ(panel.entered, Strings{"Hidden"});

    a.SetTrigger("Show");
    EXPECT_TRUE(a.IsInState("Hidden"));  // taken in the animator's own step
    panel.host.Step();
    EXPECT_TRUE(a.IsInState("Opening"));
    EXPECT_FALSE(a.IsTriggerSet("Show"));
    // 0.2 s is short of Opening's 0.25 s; the further 0.1 s passes it, and the animator goes on to
    // Shown without a trigger.
    panel.host.Advance(0.2);
    EXPECT_TRUE(a.IsInState("Opening"));
    panel.host.Advance(0.1);
    EXPECT_TRUE(a.IsInState("Shown"));

    a.SetTrigger("Hide");
    panel.host.Step();
    EXPECT_EQ(panel.entered, (Strings{"Hidden", "Opening", "Shown", "Hidden"}));
}

TEST(Animator, ATriggerStaysSetUntilATransitionTakesIt) {
    Panel panel;
    engine::Animator& a = *panel.animator;
    panel.host.Step();
    a.SetTrigger("Hide");  // nothing leaves Hidden on Hide: it waits
    panel.host.StepFrames(3);
    EXPECT_TRUE(a.IsInState("Hidden"));
    EXPECT_TRUE(a.IsTriggerSet("Hide"));

    a.SetTrigger("Show");
    panel.host.Step();
    EXPECT_TRUE(a.IsInState("Opening"));
    panel.host.Step();  // the stale Hide fires at once
    EXPECT_TRUE(a.IsInState("Hidden"));

    // Resetting Hide before the step withdraws it. Were it still set, the second of the two frames
    // would fall back to Hidden, as it did above.
    a.SetTrigger("Hide");
    a.ResetTrigger("Hide");
    a.SetTrigger("Show");
    panel.host.StepFrames(2);
    EXPECT_TRUE(a.IsInState("Opening"));
}

TEST(Animator, PlayEntersAtOnceAndUnknownNamesOnlyWarn) {
    Panel panel;
    engine::Animator& a = *panel.animator;
    panel.host.Step();
    a.Play("Shown");
    EXPECT_TRUE(a.IsInState("Shown"));
    EXPECT_EQ(panel.entered, (Strings{"Hidden", "Shown"}));

    // Capturing starts here so that the count of two covers just the unknown trigger and the
    // unknown state.
    engine::LogCapture capture;
    a.SetTrigger("Explode");
    a.Play("Nowhere");
    a.SetTrigger("Open");  // declared, used by no transition: no warning, no move
    panel.host.Step();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "no trigger named 'Explode'"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "no state named 'Nowhere'"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2U);
    EXPECT_TRUE(a.IsInState("Shown"));
    EXPECT_FALSE(a.IsTriggerSet("Explode"));
}

// Sets a trigger from its Update, as game code does.
class Shows final : public engine::Component {
  public:
    engine::Animator* animator = nullptr;
    void Update() override {
        if (animator != nullptr) {
            animator->SetTrigger("Show");
            // Dropping the pointer makes this a one-shot, so later frames set nothing.
            animator = nullptr;
        }
    }
};

TEST(Animator, RunsAfterTheGameSoATriggerSetInAnUpdateIsTakenThatFrame) {
    backends::HeadlessEngine host;
    // The animator comes first: by creation order alone it would update before the game.
    auto& animator = host.world().CreateObject("Panel").AddComponent<engine::Animator>();
    auto& game = host.world().CreateObject("Game").AddComponent<Shows>();
    animator.AddState({"Hidden", {}, 0.0F, {}})
        .AddState({"Shown", {}, 0.0F, {}})
        .AddTransition("Hidden", "Show", "Shown");
    game.animator = &animator;
    host.Step();
    EXPECT_TRUE(animator.IsInState("Shown"));
}

}  // namespace
