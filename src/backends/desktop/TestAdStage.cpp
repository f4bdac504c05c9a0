/*
 * Keeps one host object in the current world and lends it out for drawing and timers. Ensure makes
 * it on demand, and After goes through Ensure. When the host reports that it is gone, the ref is
 * reset before the owner is told, so the next request can build a new one.
 */
#include "backends/desktop/TestAdStage.h"

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/ui/ScreenAnchors.h"

namespace backends {

bool TestAdStage::Ensure() {
    if (host_) {
        return true;
    }
    if (!engine::World::HasCurrent()) {
        return false;
    }
    engine::World& world = engine::World::Current();
    engine::GameObject& root = world.CreateObject("TestAds");
    // A scene change must not take a showing ad or a pending timer with it.
    world.DontDestroyOnLoad(root);
    const engine::Screen* screen = world.services().screen;
    engine::Transform& t = root.transform();
    t.pivot = {0.0F, 0.0F};
    t.size = screen != nullptr ? engine::Vec2{static_cast<float>(screen->width),
                                              static_cast<float>(screen->height)}
                               : engine::Vec2{540.0F, 960.0F};
    // A resized window or page re-fits what is shown here; the banner holds to the bottom.
    auto& anchors = root.AddComponent<engine::ScreenAnchors>();
    anchors.designWidth = t.size.x;
    anchors.designHeight = t.size.y;
    anchors.Add(root, engine::ScreenAnchors::Anchor::Stretch);
    auto& host = root.AddComponent<TestAdHost>();
    host.onGone = [this] {
        host_.Reset();
        if (onGone_) {
            onGone_();
        }
    };
    host_ = &host;
    return true;
}

engine::GameObject* TestAdStage::root() const {
    TestAdHost* host = host_.Get();
    return host != nullptr ? &host->gameObject() : nullptr;
}

engine::RoutineHandle TestAdStage::After(double realSeconds, std::function<void()> action) {
    if (!Ensure()) {
        return {};
    }
    return host_->After(realSeconds, std::move(action));
}

void TestAdStage::Cancel(engine::RoutineHandle& handle) {
    // The handle is cleared even when the host has gone, since its timers went too.
    if (handle && host_) {
        host_->StopCoroutine(handle);
    }
    handle = {};
}

void TestAdStage::Shutdown() {
    TestAdHost* host = host_.Get();
    if (host == nullptr) {
        return;
    }
    host_.Reset();
    // Cut before the destroy below, which would otherwise report back through a lambda that
    // captures this stage, possibly after the stage itself has gone.
    host->onGone = nullptr;
    host->StopAllCoroutines();
    engine::GameObject& root = host->gameObject();
    // Off at once, so nothing of it is drawn or tapped before the deferred destroy.
    root.SetActive(false);
    root.world().Destroy(root);
}

}  // namespace backends
