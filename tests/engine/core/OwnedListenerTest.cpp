/*
 * Checks that a handler subscribed with an owning object stops being called once that object is
 * destroyed, while handlers without an owner go on. The first two tests raise an event directly,
 * the last one clicks a button through simulated touches. World::Destroy is followed by a step, so
 * that the destruction is complete before the counts are read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using OwnedCalls = std::vector<std::string>;

TEST(OwnedListener, EventStopsCallingAndLetsGoOnceItsOwnerIsDestroyed) {
    backends::HeadlessEngine host;
    engine::World& world = host.world();
    engine::GameObject& owner = world.CreateObject("owner");
    engine::Event<int> event;
    OwnedCalls calls;
    auto capture = std::make_shared<int>(0);
    const std::weak_ptr<int> captured = capture;
    event.Subscribe(owner,
                    [&calls, capture](int v) { calls.push_back("owned" + std::to_string(v)); });
    // The handler now holds the only strong reference, so the weak pointer expires exactly when
    // the handler's captures are released.
    capture.reset();
    event.Subscribe([&calls](int v) { calls.push_back("free" + std::to_string(v)); });

    event.Raise(1);
    world.Destroy(owner);
    host.Step();
    EXPECT_EQ(event.SubscriberCount(), 1U) << "a dead owner's handler is not counted";
    event.Raise(2);
    EXPECT_EQ(calls, (OwnedCalls{"owned1", "free1", "free2"}));
    EXPECT_TRUE(captured.expired()) << "the raise lets the handler and its captures go";
}

TEST(OwnedListener, AHandlerWhoseOwnerAnEarlierHandlerDestroyedIsSkipped) {
    backends::HeadlessEngine host;
    engine::World& world = host.world();
    engine::GameObject* victim = &world.CreateObject("victim");
    engine::Event<> event;
    bool victimCalled = false;
    event.Subscribe([&] {
        // Destroyed at once, in the middle of the raise, so the owner has to be checked just
        // before each handler runs and not only when the raise begins.
        world.DestroyImmediate(*victim);
        victim = nullptr;
    });
    event.Subscribe(*victim, [&] { victimCalled = true; });
    event.Raise();
    EXPECT_FALSE(victimCalled);
    // The one left is the first handler, which has no owner.
    EXPECT_EQ(event.SubscriberCount(), 1U);
}

TEST(OwnedListener, AButtonClickSkipsAndDropsTheListenerOfADestroyedOwner) {
    backends::HeadlessEngine host;
    engine::World& world = host.world();
    engine::GameObject& panel = uitest::Box(world, "Panel", nullptr, {0, 0, 200, 200});
    engine::GameObject& b = uitest::Box(world, "Button", &panel, {50, 50, 100, 50});
    b.AddComponent<engine::Image>();  // what the pointer hits
    auto& button = b.AddComponent<engine::Button>();
    // The owner is apart from the button, so destroying it leaves the button there to be clicked.
    engine::GameObject& owner = world.CreateObject("listener");
    OwnedCalls calls;
    button.onClick.AddListener(owner, [&] { calls.push_back("runtime"); });
    button.onClick.AddPersistentListener(owner, [&] { calls.push_back("scene"); });
    button.onClick.AddListener([&] { calls.push_back("free"); });
    const auto tap = [&] {
        // The middle of the button, which spans 50 to 150 across and 50 to 100 down.
        host.input().Down(0, {100, 75});
        host.Step();
        host.input().Up(0);
        host.Step();
    };

    tap();
    // Persistent listeners run before the others, even when added after them.
    EXPECT_EQ(calls, (OwnedCalls{"scene", "runtime", "free"}));
    world.Destroy(owner);
    host.Step();
    EXPECT_EQ(button.onClick.ListenerCount(), 1U);
    EXPECT_EQ(button.onClick.PersistentListenerCount(), 0U);
    calls.clear();
    tap();
    EXPECT_EQ(calls, (OwnedCalls{"free"}));
}

}  // namespace
