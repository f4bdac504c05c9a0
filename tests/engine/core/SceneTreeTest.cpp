/*
 * Checks the object tree and the scenes on top of it through a headless engine: search order,
 * reparenting, world rectangles, scene loads and references to destroyed objects. Each test gets a
 * fresh host and builds its own small tree in that host's world. Tree changes are visible at once,
 * so most tests read results without running a frame; the scene test steps the host because a load
 * asked for inside a frame waits for its end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"

using testing::ElementsAre;

namespace {

// Carries a name so that a search result can be compared as a list of strings, in the order it was
// found.
struct Tag : engine::Component {
    explicit Tag(std::string n) : name(std::move(n)) {}
    std::string name;
};

std::vector<std::string> Names(const std::vector<Tag*>& tags) {
    std::vector<std::string> names;
    for (const Tag* t : tags) {
        names.push_back(t->name);
    }
    return names;
}

class SceneTreeTest : public testing::Test {
  protected:
    backends::HeadlessEngine host;
    // Refers into host, so host has to be declared, and therefore built, before it.
    engine::World& world = host.world();
};

TEST_F(SceneTreeTest, FindingWalksDepthFirstInSiblingOrder) {
    // root1 ─┬─ a ── a1          root2 ── b (inactive) ── b1
    //        └─ c
    engine::GameObject& root1 = world.CreateObject("root1");
    root1.AddComponent<Tag>("root1");
    engine::GameObject& a = world.CreateObject("a", &root1);
    a.AddComponent<Tag>("a");
    world.CreateObject("a1", &a).AddComponent<Tag>("a1");
    world.CreateObject("c", &root1).AddComponent<Tag>("c");
    engine::GameObject& root2 = world.CreateObject("root2");
    engine::GameObject& b = world.CreateObject("b", &root2);
    b.AddComponent<Tag>("b");
    world.CreateObject("b1", &b).AddComponent<Tag>("b1");
    // Only b is switched off, yet b1 drops out of the default searches as well, because activity
    // is inherited; passing true brings both back in their usual places.
    b.SetActive(false);

    EXPECT_THAT(Names(world.FindObjectsOfType<Tag>()), ElementsAre("root1", "a", "a1", "c"));
    EXPECT_THAT(Names(world.FindObjectsOfType<Tag>(true)),
                ElementsAre("root1", "a", "a1", "c", "b", "b1"));
    EXPECT_THAT(Names(root2.GetComponentsInChildren<Tag>()), ElementsAre());
    EXPECT_THAT(Names(root2.GetComponentsInChildren<Tag>(true)), ElementsAre("b", "b1"));
    EXPECT_EQ(world.FindObjectOfType<Tag>()->name, "root1");

    a.transform().SetSiblingIndex(1);  // c now comes before a
    EXPECT_THAT(Names(root1.GetComponentsInChildren<Tag>()), ElementsAre("root1", "c", "a", "a1"));
}

TEST_F(SceneTreeTest, ReparentingKeepsWorldPositionAndFollowsActivity) {
    engine::GameObject& parent = world.CreateObject("parent");
    parent.transform().localPosition = {100, 200};
    parent.transform().localScale = {2, 2};
    engine::GameObject& child = world.CreateObject("child");
    child.transform().localPosition = {120, 260};
    // The world position is kept, so the local one is worked out anew from the parent's place and
    // scale: (120 - 100) / 2 = 10 and (260 - 200) / 2 = 30.
    child.transform().SetParent(&parent.transform());
    EXPECT_EQ(child.transform().position(), (engine::Vec2{120, 260}));
    EXPECT_EQ(child.transform().localPosition, (engine::Vec2{10, 30}));
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own active flag was never cleared, so leaving the inactive parent is enough to
    // make it active again.
    child.transform().SetParent(nullptr);
    EXPECT_TRUE(child.activeInHierarchy());
}

TEST_F(SceneTreeTest, WorldRectFollowsPivotAndScale) {
    engine::GameObject& o = world.CreateObject("o");
    o.transform().localPosition = {100, 100};
    o.transform().size = {40, 20};
    o.transform().localScale = {2, 1};
    // The scaled size is 80 by 20. The pivot starts at the centre, so the corner lies half of that
    // before the position: 100 - 40 = 60 and 100 - 10 = 90. With a pivot of zero the corner is the
    // position itself.
    EXPECT_EQ(o.transform().WorldRect(), (engine::Rect{60, 90, 80, 20}));
    o.transform().pivot = {0, 0};
    EXPECT_EQ(o.transform().WorldRect(), (engine::Rect{100, 100, 80, 20}));
}

TEST_F(SceneTreeTest, SceneLoadReplacesTheSceneButKeepsSurvivors) {
    std::vector<int> loaded;
    host.engine().scenes().Register(0, "Start", [](engine::World& w) {
        w.CreateObject("start-ui");
        w.DontDestroyOnLoad(w.CreateObject("services"));
    });
    host.engine().scenes().Register(1, "Game", [](engine::World& w) { w.CreateObject("board"); });
    host.engine().scenes().sceneLoaded.Subscribe([&](int index) { loaded.push_back(index); });
    // No frame is running, so the scene is built before this call returns.
    host.engine().scenes().LoadScene(0);
    EXPECT_NE(world.Find("start-ui"), nullptr);

    // Asked for during a frame, the load happens at its end.
    struct Loader : engine::Component {
        bool sawOldScene = false;
        void Update() override {
            engine::SceneManager::Get().LoadScene(1);
            sawOldScene = gameObject().world().Find("start-ui") != nullptr;
        }
    };
    engine::GameObject& loaderObject = world.CreateObject("loader");
    auto& loader = loaderObject.AddComponent<Loader>();
    // The loader belongs to the scene being replaced and dies in the step below, so afterwards
    // only this Ref may be asked about it, not the plain reference.
    const engine::Ref<Loader> loaderRef(&loader);
    host.Step();
    EXPECT_TRUE(loaderRef.IsGone());
    EXPECT_EQ(world.Find("start-ui"), nullptr);
    EXPECT_NE(world.Find("services"), nullptr);
    EXPECT_NE(world.Find("board"), nullptr);
    EXPECT_EQ(host.engine().scenes().activeSceneIndex(), 1);
    EXPECT_EQ(host.engine().scenes().activeSceneName(), "Game");
    EXPECT_THAT(loaded, ElementsAre(0, 1));
}

TEST_F(SceneTreeTest, UnknownSceneIsRefusedWithAnError) {
    engine::LogCapture log;
    host.engine().scenes().LoadScene(7);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "build index 7"));
    // The index is -1 until a scene has loaded, and a refused load leaves it there.
    EXPECT_EQ(host.engine().scenes().activeSceneIndex(), -1);
}

TEST_F(SceneTreeTest, RefReadsNullForNeverSetAndDestroyed) {
    engine::Ref<engine::GameObject> none;
    EXPECT_TRUE(none.IsGone());
    EXPECT_FALSE(static_cast<bool>(none));
    engine::GameObject& o = world.CreateObject("o");
    engine::Ref<engine::GameObject> ref(&o);
    engine::Ref<engine::GameObject> copy = ref;
    EXPECT_TRUE(ref == copy);
    // Takes effect without a frame, and both the original Ref and its copy notice it.
    world.DestroyImmediate(o);
    EXPECT_TRUE(ref.IsGone());
    EXPECT_TRUE(copy == nullptr);
}

}  // namespace
