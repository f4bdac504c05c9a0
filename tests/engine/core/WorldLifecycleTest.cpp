/*
 * Fixes the order in which the world calls component handlers, and when added or destroyed parts
 * come and go. Recorder components write each handler call into a shared journal, and the tests
 * compare that journal with an exact sequence, often clearing it first to drop the setup calls.
 * Outside a scene or template build, Awake and OnEnable come as soon as a component is added to an
 * active object, while Start and Update need a step of the host. Destroy only marks its target,
 * which goes at the end of the next step, whereas DestroyImmediate acts at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backends/headless/HeadlessEngine.h"
#include "support/Recorder.h"

using testing::ElementsAre;
using testing_support::Recorder;

namespace {

class LifecycleTest : public testing::Test {
  protected:
    std::vector<std::string> journal;  // outlives the engine, whose teardown still reports
    backends::HeadlessEngine host;
    engine::World& world = host.world();
};

// Finds a component added after it on the same object: proof that Awake waits for the build.
class LooksForSibling : public engine::Component {
  public:
    void Awake() override { foundInAwake = GetComponent<Recorder>() != nullptr; }
    bool foundInAwake = false;
};

TEST_F(LifecycleTest, SceneBuildAwakesEverythingBeforeAnyStart) {
    LooksForSibling* seeker = nullptr;
    // The seeker is added before the Recorder on the same object, so it can only find that
    // Recorder if Awake is held back until the whole builder has run.
    host.engine().scenes().Register(1, "Game", [&](engine::World& w) {
        engine::GameObject& a = w.CreateObject("A");
        seeker = &a.AddComponent<LooksForSibling>();
        a.AddComponent<Recorder>(journal, "A").recordUpdates = false;
        w.CreateObject("B").AddComponent<Recorder>(journal, "B").recordUpdates = false;
    });
    host.engine().scenes().LoadScene(1);
    // The load itself wakes and enables object by object; no Start appears until a frame runs.
    EXPECT_THAT(journal, ElementsAre("A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable"));
    host.Step();
    EXPECT_THAT(journal, ElementsAre("A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable", "A:Start",
                                     "B:Start"));
    EXPECT_TRUE(seeker->foundInAwake);
}

// The last Recorder argument is the execution order and lower values go first, so -5 comes before
// both zeros and 10 comes last. The two zeros tie and keep the order they were created in. Every
// Start of the frame is done before its first Update.
TEST_F(LifecycleTest, ExecutionOrderThenCreationOrder) {
    world.CreateObject("late").AddComponent<Recorder>(journal, "late", 10);
    world.CreateObject("first").AddComponent<Recorder>(journal, "first", 0);
    world.CreateObject("early").AddComponent<Recorder>(journal, "early", -5);
    world.CreateObject("second").AddComponent<Recorder>(journal, "second", 0);
    // Drops the Awake and OnEnable entries, which were written while the components were being
    // added and so follow creation order instead.
    journal.clear();
    host.Step();
    EXPECT_THAT(journal,
                ElementsAre("early:Start", "first:Start", "second:Start", "late:Start",
                            "early:Update", "first:Update", "second:Update", "late:Update"));
}

TEST_F(LifecycleTest, ComponentsAddedDuringAFrameStartInTheNext) {
    struct Spawner : engine::Component {
        std::vector<std::string>* journal = nullptr;
        // Limits the spawner to one child; without it the second step would add another and its
        // Awake would end up in the journal.
        bool done = false;
        void Update() override {
            if (!done) {
                done = true;
                gameObject().world().CreateObject("child").AddComponent<Recorder>(*journal, "new");
            }
        }
    };
    world.CreateObject("spawner").AddComponent<Spawner>().journal = &journal;
    host.Step();
    // The child wakes inside the spawner's Update, but its Start and first Update are left to the
    // next step.
    EXPECT_THAT(journal, ElementsAre("new:Awake", "new:OnEnable"));
    host.Step();
    EXPECT_THAT(journal, ElementsAre("new:Awake", "new:OnEnable", "new:Start", "new:Update"));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    engine::GameObject& victim = world.CreateObject("victim");
    victim.AddComponent<Recorder>(journal, "victim").recordUpdates = false;
    engine::GameObject& child = world.CreateObject("child", &victim);
    child.AddComponent<Recorder>(journal, "child").recordUpdates = false;

    struct Killer : engine::Component {
        // Held as a Ref so that an Update in a later frame would find null instead of a destroyed
        // object.
        engine::Ref<engine::GameObject> target;
        bool sawAliveAfterDestroy = false;
        void Update() override {
            if (engine::GameObject* t = target.Get()) {
                t->world().Destroy(*t);
                // Read straight after Destroy, in the same Update, when the target must still
                // count as alive.
                sawAliveAfterDestroy = !target.IsGone();
            }
        }
    };
    auto& killer = world.CreateObject("killer").AddComponent<Killer>();
    killer.target = &victim;
    // Only the victim is passed to Destroy; this shows that its child goes with it.
    const engine::Ref<engine::GameObject> childRef(&child);
    host.Step();  // Starts, then the Update that destroys
    journal.clear();

    EXPECT_TRUE(killer.sawAliveAfterDestroy);
    EXPECT_TRUE(killer.target.IsGone());
    EXPECT_TRUE(childRef.IsGone());
    EXPECT_EQ(world.Find("victim"), nullptr);
}

TEST_F(LifecycleTest, DestroyRunsDisableThenDestroyParentFirst) {
    engine::GameObject& parent = world.CreateObject("p");
    parent.AddComponent<Recorder>(journal, "p").recordUpdates = false;
    world.CreateObject("c", &parent).AddComponent<Recorder>(journal, "c").recordUpdates = false;
    host.Step();
    journal.clear();
    world.Destroy(parent);
    world.Destroy(parent);  // twice is once
    // Nothing has been called yet, since the handlers wait for the end of the frame.
    EXPECT_TRUE(journal.empty());
    host.Step();
    // OnDisable runs through the whole subtree before the first OnDestroy, so no part is destroyed
    // while another part of it is still enabled.
    EXPECT_THAT(journal, ElementsAre("p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"));
}

// Reads, as it goes, a label on another object that the same frame may already have taken down.
struct ReadsLabelOnDestroy : engine::Component {
    // Points into a component of another object, so it is valid only as long as that component's
    // memory is, even after its own OnDestroy has run.
    const std::string* label = nullptr;
    std::string* out = nullptr;
    void OnDestroy() override { *out = *label; }
};

TEST_F(LifecycleTest, AnObjectDestroyedInAFrameStaysReadableUntilEveryHandlerOfThatFrameRan) {
    struct Labelled : engine::Component {
        std::string label = "first";
    };
    std::string read;
    engine::GameObject& first = world.CreateObject("first");
    const Labelled& labelled = first.AddComponent<Labelled>();
    auto& reader = world.CreateObject("second").AddComponent<ReadsLabelOnDestroy>();
    reader.label = &labelled.label;
    reader.out = &read;
    host.Step();
    world.Destroy(first);  // taken down first, and its memory still there for the second's handler
    world.Destroy(reader.gameObject());
    host.Step();
    EXPECT_EQ(read, "first");
}

TEST_F(LifecycleTest, InactiveObjectsAwakeOnFirstActivation) {
    engine::GameObject& o = world.CreateObject("o");
    // Has to come before the Recorder is added; on an active object Awake would run right away and
    // the empty journal below would fail.
    o.SetActive(false);
    o.AddComponent<Recorder>(journal, "o").recordUpdates = false;
    host.Step();
    EXPECT_TRUE(journal.empty());
    o.SetActive(true);
    host.Step();
    // Switching off and on again reports at once, without a step, and repeats only OnDisable and
    // OnEnable: Awake and Start happen once in a component's life.
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_THAT(journal,
                ElementsAre("o:Awake", "o:OnEnable", "o:Start", "o:OnDisable", "o:OnEnable"));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateButKeepsAwake) {
    auto& r = world.CreateObject("o").AddComponent<Recorder>(journal, "o");
    // Comes before the first step, so it holds back Start as well as Update. Enabling it again
    // gives OnEnable at once, and the next step then runs Start and Update together.
    r.set_enabled(false);
    host.StepFrames(2);
    EXPECT_THAT(journal, ElementsAre("o:Awake", "o:OnEnable", "o:OnDisable"));
    r.set_enabled(true);
    host.Step();
    EXPECT_THAT(journal, ElementsAre("o:Awake", "o:OnEnable", "o:OnDisable", "o:OnEnable",
                                     "o:Start", "o:Update"));
}

TEST_F(LifecycleTest, ApplicationEventsReachActiveComponents) {
    world.CreateObject("a").AddComponent<Recorder>(journal, "a").recordUpdates = false;
    engine::GameObject& off = world.CreateObject("off");
    off.AddComponent<Recorder>(journal, "off");
    off.SetActive(false);
    // Removes what both objects reported while being set up, including the OnDisable of the one
    // switched off.
    journal.clear();
    // Each of these three calls reaches the components directly, with no step in between.
    host.engine().SetFocus(false);
    host.engine().SetPause(true);
    host.engine().Quit();
    EXPECT_THAT(journal, ElementsAre("a:Blur", "a:Pause", "a:Quit"));
    EXPECT_TRUE(host.engine().HasQuit());
}

TEST_F(LifecycleTest, ComponentDestroyLeavesTheObject) {
    engine::GameObject& o = world.CreateObject("o");
    auto& r = o.AddComponent<Recorder>(journal, "o");
    r.recordUpdates = false;
    const engine::Ref<Recorder> ref(&r);
    // Takes the component and not its object, so the object must still be found by name after the
    // step.
    world.Destroy(r);
    host.Step();
    EXPECT_TRUE(ref.IsGone());
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(world.Find("o"), nullptr);
}

TEST_F(LifecycleTest, InstantiateAwakesTheWholeCopyOnceBuilt) {
    // The seeker again comes first and the root's own Recorder last, after a child has been built.
    // The journal lists digit before tile because waking follows the order in which components
    // were added, not parent before child.
    const engine::Template tile{"Tile", [&](engine::GameObject& root) {
                                    root.AddComponent<LooksForSibling>();
                                    world.CreateObject("Digit", &root)
                                        .AddComponent<Recorder>(journal, "digit")
                                        .recordUpdates = false;
                                    root.AddComponent<Recorder>(journal, "tile").recordUpdates =
                                        false;
                                }};
    engine::GameObject& board = world.CreateObject("Board");
    // The copy is complete and awake when this returns, so it can be checked without a step.
    engine::GameObject& copy = world.Instantiate(tile, &board);
    EXPECT_EQ(copy.parent(), &board);
    EXPECT_TRUE(copy.GetComponent<LooksForSibling>()->foundInAwake);
    EXPECT_THAT(journal,
                ElementsAre("digit:Awake", "digit:OnEnable", "tile:Awake", "tile:OnEnable"));
}

// Reads its siblings while it is taken down, when earlier siblings of the same frame are gone.
class ReadsSiblingsOnDestroy : public engine::Component {
  public:
    explicit ReadsSiblingsOnDestroy(std::vector<std::string>& seen) : seen_(seen) {}
    void OnDestroy() override {
        const engine::GameObject& parent = *gameObject().parent();
        std::string names;
        for (std::size_t i = 0; i < parent.childCount(); ++i) {
            names += parent.GetChild(i).name();
        }
        // Writes the names of the siblings still listed, then its own index among them, such as
        // "bdefgi@2".
        seen_.push_back(names + "@" + std::to_string(transform().GetSiblingIndex()));
    }

  private:
    // Belongs to the test, and has to outlive the component because OnDestroy writes to it.
    std::vector<std::string>& seen_;
};

TEST_F(LifecycleTest, DestroyingManySiblingsKeepsTheRestInOrderForUpdatesAndTheTree) {
    engine::GameObject& board = world.CreateObject("Board");
    std::vector<engine::GameObject*> tiles;
    const auto addTile = [&](const std::string& name) {
        engine::GameObject& tile = world.CreateObject(name, &board);
        tile.AddComponent<Recorder>(journal, name).recordUpdates = true;
        tiles.push_back(&tile);
    };
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
        addTile(name);
    }
    std::vector<std::string> seen;
    tiles[4]->AddComponent<ReadsSiblingsOnDestroy>(seen);  // "e"
    host.Step();
    addTile("g");
    addTile("h");
    addTile("i");
    // Taken down before any frame saw it, so before it was even listed for Updates.
    world.DestroyImmediate(*tiles[7]);  // h
    world.Destroy(*tiles[0]);           // a
    world.Destroy(*tiles[2]);           // c
    world.Destroy(*tiles[4]);           // e, which looks at its siblings as it goes
    const engine::Ref<engine::GameObject> gone(tiles[2]);
    journal.clear();
    host.Step();  // Updates of the old tiles, then the destroys
    // When e is taken down, a and c have already left the list, and h went earlier. It still finds
    // itself there, in third place, hence index 2.
    EXPECT_THAT(seen, ElementsAre("bdefgi@2"));
    EXPECT_THAT(journal, testing::Contains("i:Start"));
    EXPECT_THAT(journal, testing::Not(testing::Contains("h:Start")));
    journal.clear();
    host.Step();

    EXPECT_TRUE(gone.IsGone());
    std::vector<std::string> names;
    for (std::size_t i = 0; i < board.childCount(); ++i) {
        names.push_back(board.GetChild(i).name());
        // Indices close up after the removals: the five tiles left are numbered 0 to 4 without
        // gaps.
        EXPECT_EQ(board.GetChild(i).transform().GetSiblingIndex(), i);
    }
    EXPECT_THAT(names, ElementsAre("b", "d", "f", "g", "i"));
    EXPECT_THAT(journal, ElementsAre("b:Update", "d:Update", "f:Update", "g:Update", "i:Update"));
    // The order holds for what comes after, too.
    board.GetChild(4).transform().SetAsFirstSibling();
    world.CreateObject("j", &board);
    EXPECT_EQ(board.GetChild(0).name(), "i");
    EXPECT_EQ(board.GetChild(5).name(), "j");
    EXPECT_EQ(board.GetChild(5).transform().GetSiblingIndex(), 5U);
}

}  // namespace
