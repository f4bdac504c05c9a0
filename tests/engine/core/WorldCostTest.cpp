#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backends/headless/HeadlessEngine.h"
#include "support/Recorder.h"

using testing::ElementsAre;
using testing_support::Recorder;

namespace {

// What a board of thousands of objects must not cost the world, without changing what any
// component sees of its lifecycle.
class WorldCostTest : public testing::Test {
  protected:
    std::vector<std::string> journal;
    int freed = 0;  // by CountsFrees; outlives the engine
    backends::HeadlessEngine host;
    engine::World& world = host.world();
};

struct Plain : engine::Component {};

struct Counting : engine::Component {
    int updates = 0;
    void Update() override { ++updates; }
};

// Its Update is Counting's: the class has one, although it declares none.
struct InheritsCounting : Counting {};

TEST_F(WorldCostTest, AComponentWithAnUpdateOfItsOwnIsUpdatedWhateverCameBefore) {
    for (int i = 0; i < 50; ++i) {
        world.CreateObject("plain").AddComponent<Plain>();
    }
    Counting& early = world.CreateObject("early").AddComponent<Counting>();
    host.Step();  // the plain ones, with no Update, are left out of the updates
    host.Step();
    Counting& late = world.CreateObject("late").AddComponent<Counting>();
    InheritsCounting& inherits = world.CreateObject("inherits").AddComponent<InheritsCounting>();
    Plain& plainLate = world.CreateObject("plain late").AddComponent<Plain>();
    Counting& paused = plainLate.gameObject().AddComponent<Counting>();
    paused.set_enabled(false);
    host.Step();
    host.Step();
    paused.set_enabled(true);
    host.Step();
    EXPECT_EQ(early.updates, 5);
    EXPECT_EQ(late.updates, 3);
    EXPECT_EQ(inherits.updates, 3);
    EXPECT_EQ(paused.updates, 1);
}

// Activates another object from its Update, in the middle of the frame's updates.
struct Activator : engine::Component {
    engine::GameObject* target = nullptr;
    void Update() override {
        if (target != nullptr) {
            target->SetActive(true);
            target = nullptr;
        }
    }
};

TEST_F(WorldCostTest, ClassesWithAStartStillStartOnceAndInTheirFrameWhateverCameBefore) {
    // Plain components have no Start and no Update, and the world leaves them out of both.
    for (int i = 0; i < 50; ++i) {
        world.CreateObject("plain").AddComponent<Plain>();
    }
    host.Step();
    world.CreateObject("recorder").AddComponent<Recorder>(journal, "r");
    world.CreateObject("plain again").AddComponent<Plain>();
    host.Step();
    host.Step();
    EXPECT_THAT(journal, ElementsAre("r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:Update"));

    // A class with an Update but no Start, activated during the updates, is first updated
    // in the next frame, as a Start would have made it wait.
    world.CreateObject("teacher").AddComponent<Counting>();
    host.Step();  // Counting has no Start to wait for
    auto& activator = world.CreateObject("activator").AddComponent<Activator>();
    engine::GameObject& later = world.CreateObject("later");
    later.SetActive(false);
    Counting& counting = later.AddComponent<Counting>();
    host.Step();
    activator.target = &later;
    host.Step();
    EXPECT_EQ(counting.updates, 0);
    host.Step();
    EXPECT_EQ(counting.updates, 1);
}

TEST_F(WorldCostTest, AComponentDestroyedWhileItWaitsForItsStartIsStruckOut) {
    std::vector<engine::GameObject*> waiting;
    for (const char* name : {"a", "b", "c", "d"}) {
        engine::GameObject& object = world.CreateObject(name);
        object.SetActive(false);
        object.AddComponent<Recorder>(journal, name).recordUpdates = false;
        waiting.push_back(&object);
    }
    host.Step();
    // Newcomers merge in among the waiting ones, which moves them in the list.
    world.CreateObject("e").AddComponent<Recorder>(journal, "e", -1).recordUpdates = false;
    world.CreateObject("f").AddComponent<Recorder>(journal, "f", 1).recordUpdates = false;
    world.Destroy(*waiting[1]);
    host.Step();
    world.Destroy(*waiting[2]);
    host.Step();
    journal.clear();
    waiting[0]->SetActive(true);
    waiting[3]->SetActive(true);
    host.Step();
    EXPECT_THAT(journal, ElementsAre("a:Awake", "a:OnEnable", "d:Awake", "d:OnEnable", "a:Start",
                                     "d:Start"));
}

// Counts its own frees, so a test sees when a destroyed object's memory goes.
struct CountsFrees : engine::Component {
    int* freed = nullptr;
    ~CountsFrees() override { ++*freed; }
};

TEST_F(WorldCostTest, EverythingDestroyedInAFrameIsFreedByThatFramesEndHoweverMany) {
    constexpr int kTiles = 3000;  // two objects a tile
    engine::GameObject& board = world.CreateObject("board");
    std::vector<engine::Ref<engine::GameObject>> digits;
    for (int i = 0; i < kTiles; ++i) {
        engine::GameObject& tile = world.CreateObject("tile", &board);
        tile.AddComponent<Counting>();
        engine::GameObject& digit = world.CreateObject("digit", &tile);
        digit.AddComponent<CountsFrees>().freed = &freed;
        digits.emplace_back(&digit);
    }
    host.Step();
    const std::size_t before = world.ComponentCount();
    for (const auto& tile : board.children()) {
        world.Destroy(*tile);
    }
    EXPECT_EQ(freed, 0) << "nothing goes before the frame's end";
    host.Step();
    EXPECT_EQ(freed, kTiles);
    EXPECT_EQ(board.childCount(), 0U);
    EXPECT_EQ(world.ComponentCount(), before - 2 * kTiles);
    EXPECT_TRUE(world.FindObjectsOfType<Counting>(true).empty());
    EXPECT_TRUE(std::all_of(digits.begin(), digits.end(),
                            [](const auto& digit) { return digit.IsGone(); }));
}

}  // namespace
