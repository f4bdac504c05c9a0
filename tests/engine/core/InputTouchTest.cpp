/*
 * Drives fake fingers through the headless engine and checks what a component sees of them in each
 * frame. Input is queued between steps, and each step runs one Update, so the order of calls
 * decides which frame sees which phase.
 */
#include <gtest/gtest.h>

#include "backends/headless/HeadlessEngine.h"

namespace {

struct PhaseProbe : engine::Component {
    std::vector<std::string> seen;
    void Update() override {
        if (engine::Input::touchCount() == 0) {
            seen.emplace_back("none");
            return;
        }
        // Indexed by the phase's numeric value, so the order here must match that of the engine's
        // enum.
        static constexpr const char* kNames[] = {"began", "moved", "stationary", "ended",
                                                 "cancelled"};
        seen.emplace_back(kNames[static_cast<int>(engine::Input::GetTouch(0).phase)]);
    }
};

TEST(InputTouch, PhasesFollowTheFingerAndAnEndedTouchIsSeenOnce) {
    backends::HeadlessEngine host;
    auto& probe = host.world().CreateObject("probe").AddComponent<PhaseProbe>();
    host.Step();
    host.input().Down(0, {10, 10});
    host.Step();
    host.Step();
    host.input().Move(0, {30, 10});
    host.Step();
    host.input().Up(0);
    host.Step();
    host.Step();
    host.input().Down(0, {5, 5});
    host.Step();
    host.input().Cancel(0);
    host.Step();
    host.Step();
    // One entry for each of the nine steps; an ended or cancelled touch fills one frame and is
    // gone in the next.
    const std::vector<std::string> expected{"none", "began", "stationary", "moved", "ended",
                                            "none", "began", "cancelled",  "none"};
    EXPECT_EQ(probe.seen, expected);
}

TEST(InputTouch, DeltaPositionIsTheMoveSinceTheLastFrame) {
    backends::HeadlessEngine host;
    host.input().Down(3, {10, 10});
    host.Step();
    host.input().Move(3, {25, 4});
    host.Step();
    // The 0 is a place in the list of touches, not the finger's id, which is 3.
    const engine::Touch t = engine::Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.deltaPosition, (engine::Vec2{15, -6}));
}

}  // namespace
