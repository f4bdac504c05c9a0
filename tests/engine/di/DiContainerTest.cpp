/*
 * Covers how the container finds, makes and hands out services: bound types resolved into
 * constructors, lookups passed on to a parent container, and injection into components copied from
 * a template. The small services here stand on their own, and only the template test needs a
 * headless engine, for a world to build in.
 */
#include <gtest/gtest.h>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"

namespace {

struct IService {
    virtual ~IService() = default;
    virtual int Answer() const = 0;
};
struct Service : IService {
    int Answer() const override { return 42; }
};
struct Counter {
    // Shared by the whole process, so a test has to zero it before counting.
    static inline int made = 0;
    Counter() { ++made; }
};
struct Client {
    using Inject = engine::DiDependencies<IService, Counter>;
    // The types listed in Inject come first and in that order, followed by the arguments handed to
    // Instantiate, here the name.
    Client(std::shared_ptr<IService> s, std::shared_ptr<Counter> c, std::string n)
        : service(std::move(s)), counter(std::move(c)), name(std::move(n)) {}
    std::shared_ptr<IService> service;
    std::shared_ptr<Counter> counter;
    std::string name;
};

TEST(DiContainer, SinglesAreMadeOnceOnFirstUseWithTheirDependencies) {
    engine::DiContainer container;
    Counter::made = 0;
    container.BindSingle<IService, Service>();
    container.BindSingle<Counter>();
    EXPECT_EQ(Counter::made, 0);
    // The first client causes the Counter to be made; the second shares it, so the count stays at
    // 1.
    const auto a = container.Instantiate<Client>("a");
    const auto b = container.Instantiate<Client>("b");
    EXPECT_EQ(a->service->Answer(), 42);
    EXPECT_EQ(a->service, b->service);
    EXPECT_EQ(a->counter, b->counter);
    EXPECT_EQ(Counter::made, 1);
    EXPECT_EQ(b->name, "b");
}

TEST(DiContainer, InstancesAndParentBindingsAndMissingOnes) {
    engine::DiContainer app;
    auto service = std::make_shared<Service>();
    app.BindInstance<IService>(service);
    // Has no bindings of its own, so the service it resolves comes from app.
    engine::DiContainer scene(&app);
    EXPECT_EQ(scene.Resolve<IService>(), service);
    EXPECT_TRUE(scene.HasBinding<IService>());
    engine::LogCapture log;
    EXPECT_EQ(scene.Resolve<Counter>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Nothing is bound"));
    // Gives null for an unbound type, as Resolve does.
    EXPECT_EQ(scene.TryResolve<Counter>(), nullptr);
}

struct NeedsService : engine::Component, engine::IInjectable {
    std::shared_ptr<IService> service;
    bool hadServiceInAwake = false;
    void Construct(engine::DiContainer& c) override { service = c.Resolve<IService>(); }
    // Records whether Construct had already run, since the service is null until then.
    void Awake() override { hadServiceInAwake = service != nullptr; }
};

TEST(DiContainer, TemplateCopiesAreInjectedBeforeAwake) {
    backends::HeadlessEngine host;
    engine::DiContainer container;
    container.BindSingle<IService, Service>();
    const engine::Template banner{"Banner", [](engine::GameObject& root) {
                                      root.AddComponent<NeedsService>();
                                      engine::GameObject& child =
                                          root.world().CreateObject("Inner", &root);
                                      child.AddComponent<NeedsService>();
                                      // Keeps the child's Awake from running, which is why its
                                      // service is checked below and not the flag.
                                      child.SetActive(false);
                                  }};
    engine::GameObject& copy = container.InstantiateTemplate(banner);
    EXPECT_TRUE(copy.GetComponent<NeedsService>()->hadServiceInAwake);
    // Inactive parts are injected too, ready for when they wake.
    EXPECT_NE(copy.GetChild(0).GetComponent<NeedsService>()->service, nullptr);
}

}  // namespace
