#include <gtest/gtest.h>

#include "backends/headless/HeadlessEngine.h"

namespace {

// Whether a class has a Start or an Update of its own is the class's, whatever its overrides
// do inside: calling the base's must not take a component, or its class, out of the frame.
class ComponentStepsTest : public testing::Test {
  protected:
    backends::HeadlessEngine host;
    engine::World& world = host.world();
};

struct CallsBaseSteps : engine::Component {
    int starts = 0;
    int updates = 0;
    void Start() override {
        ++starts;
        Component::Start();
    }
    void Update() override {
        ++updates;
        Component::Update();
    }
};

struct CallsBaseStart : engine::Component {
    int starts = 0;
    void Start() override {
        ++starts;
        Component::Start();
    }
};

struct NoSteps : engine::Component {};

// Overrides the frame cannot take the address of from outside still count as the class's own.
class HiddenUpdate : public engine::Component {
    void Update() override {}
};
struct OverloadedUpdate : engine::Component {
    void Update() override {}
    void Update(int /*times*/) {}
};
static_assert(engine::HasOwnUpdate<HiddenUpdate>() && !engine::HasOwnStart<HiddenUpdate>());
static_assert(engine::HasOwnUpdate<OverloadedUpdate>());
static_assert(!engine::HasOwnUpdate<NoSteps>() && !engine::HasOwnStart<NoSteps>());

TEST_F(ComponentStepsTest, OverridesThatCallTheBaseKeepStartingAndUpdating) {
    CallsBaseSteps& first = world.CreateObject("first").AddComponent<CallsBaseSteps>();
    CallsBaseStart& firstStart = world.CreateObject("first start").AddComponent<CallsBaseStart>();
    host.Step();
    host.Step();
    CallsBaseSteps& second = world.CreateObject("second").AddComponent<CallsBaseSteps>();
    CallsBaseStart& secondStart = world.CreateObject("second start").AddComponent<CallsBaseStart>();
    host.Step();
    host.Step();
    host.Step();

    EXPECT_EQ(first.starts, 1);
    EXPECT_EQ(first.updates, 5);
    EXPECT_EQ(second.starts, 1);
    EXPECT_EQ(second.updates, 3);
    EXPECT_EQ(firstStart.starts, 1);
    EXPECT_EQ(secondStart.starts, 1);
}

TEST_F(ComponentStepsTest, OnlyAClassWithAStepOfItsOwnKeepsAStartDue) {
    // Activated after the frame that took them in: only a class with a Start or an Update has
    // something to wait for, and so a frame to ask for.
    engine::GameObject& idle = world.CreateObject("idle");
    idle.SetActive(false);
    idle.AddComponent<NoSteps>();
    engine::GameObject& busy = world.CreateObject("busy");
    busy.SetActive(false);
    CallsBaseStart& starter = busy.AddComponent<CallsBaseStart>();
    host.Step();

    idle.SetActive(true);
    EXPECT_FALSE(world.HasStartsDue());
    busy.SetActive(true);
    EXPECT_TRUE(world.HasStartsDue());
    host.Step();
    EXPECT_FALSE(world.HasStartsDue());
    EXPECT_EQ(starter.starts, 1);
}

}  // namespace
