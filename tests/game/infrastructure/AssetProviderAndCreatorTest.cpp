/*
 * Tests two services that supply the game with objects. AssetProvider loads JSON assets from a
 * Resources folder and caches what it finds, including finding nothing; the fixture builds that
 * folder in a temporary directory so that files can appear between two requests.
 * CreatorInDiContainer is used through ICreator, and must pass each request to the container so
 * that constructor arguments and components receive their dependencies.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backends/headless/HeadlessEngine.h"
#include "game/infrastructure/AssetProvider.h"
#include "game/infrastructure/CreatorInDiContainer.h"
#include "support/TempDir.h"

namespace {

struct Card {
    int points = 0;
    // Maps the JSON key to the member, which is what lets the provider build a Card from a file.
    static constexpr auto JsonFields() {
        return std::tuple{engine::JsonField("points", &Card::points)};
    }
};

class AssetProviderTest : public testing::Test {
  protected:
    // Only the config is prepared here. Each test creates its own host from it, so it can write
    // files before or after the engine starts.
    AssetProviderTest() { config.assetsDir = dir.path(); }
    void Write(const std::string& relative, const std::string& text) {
        const auto file = dir.path() / "Resources" / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next line can load it.
        std::ofstream(file) << text;
    }

    testing_support::TempDir dir;
    engine::EngineConfig config;
};

TEST_F(AssetProviderTest, AMissingPathIsCachedEmptyAndNotLookedUpAgain) {
    backends::HeadlessEngine host(config);
    numbers::AssetProvider provider;
    EXPECT_EQ(provider.GetAsset<Card>("Cards/one"), nullptr);
    Write("Cards/one.json", R"({"points":1})");
    // The file exists by now, yet the answer is still null because the first miss was cached.
    EXPECT_EQ(provider.GetAsset<Card>("Cards/one"), nullptr);
    // A new provider has a cache of its own and finds the file, which proves that the miss was
    // remembered by the provider and not by the engine.
    EXPECT_NE(numbers::AssetProvider{}.GetAsset<Card>("Cards/one"), nullptr);
}

TEST_F(AssetProviderTest, GetAssetAfterGetAssetsGivesTheFirstOfThem) {
    Write("Cards/a.json", R"({"points":1})");
    Write("Cards/b.json", R"({"points":2})");
    backends::HeadlessEngine host(config);
    numbers::AssetProvider provider;
    const auto all = provider.GetAssets<Card>("Cards");
    ASSERT_EQ(all.size(), 2U);
    // The folder path names no single file; the result comes from the list already cached under
    // that path, and it is the same object, not a second load.
    EXPECT_EQ(provider.GetAsset<Card>("Cards"), all[0]);
    Write("Cards/c.json", R"({"points":3})");
    EXPECT_EQ(provider.GetAssets<Card>("Cards").size(), 2U) << "served from the cache";
    EXPECT_TRUE(provider.GetAssets<Card>("None").empty());
    // The cached list for this path is empty, so there is no first element and the result is null.
    EXPECT_EQ(provider.GetAsset<Card>("None"), nullptr);
}

struct IClock {
    virtual ~IClock() = default;
};
struct Clock : IClock {};
// Mixes both kinds of constructor argument: the types listed in Inject come first and are resolved
// by the container, then follow the values given to Instantiate, here the 7.
struct Builder {
    using Inject = engine::DiDependencies<IClock>;
    Builder(std::shared_ptr<IClock> c, int n) : clock(std::move(c)), number(n) {}
    std::shared_ptr<IClock> clock;
    int number;
};
// Records whether the container reached a component that a template added, since Construct runs
// only through injection.
struct Marker : engine::Component, engine::IInjectable {
    bool injected = false;
    void Construct(engine::DiContainer& /*container*/) override { injected = true; }
};

TEST(CreatorInDiContainer, HandsEveryRequestToTheContainer) {
    backends::HeadlessEngine host;
    engine::DiContainer container;
    container.BindSingle<IClock, Clock>();
    numbers::CreatorInDiContainer creator(container);
    numbers::ICreator& asInterface = creator;

    const auto builder = asInterface.Instantiate<Builder>(7);
    // Pointer equality shows that the builder got the container's single shared instance and not a
    // clock of its own.
    EXPECT_EQ(builder->clock, container.Resolve<IClock>());
    EXPECT_EQ(builder->number, 7);

    const engine::Template banner{"Banner",
                                  [](engine::GameObject& o) { o.AddComponent<Marker>(); }};
    engine::GameObject& parent = host.world().CreateObject("Canvas");
    // Moved off the origin so that world and local positions differ; with a parent at zero the
    // checks below could not tell them apart.
    parent.transform().localPosition = {100, 100};
    engine::GameObject& loose = asInterface.InstantiateTemplate(banner);
    engine::GameObject& child = asInterface.InstantiateTemplate(banner, parent.transform());
    engine::GameObject& placed =
        asInterface.InstantiateTemplate(banner, {150, 130}, 90.0F, parent.transform());
    EXPECT_EQ(loose.parent(), nullptr);
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_EQ(placed.transform().position(), (engine::Vec2{150, 130}));
    // The position argument is in world space: 150 - 100 = 50 and 130 - 100 = 30 relative to the
    // parent.
    EXPECT_EQ(placed.transform().localPosition, (engine::Vec2{50, 30}));
    EXPECT_FLOAT_EQ(placed.transform().localRotation, 90.0F);
    for (engine::GameObject* o : {&loose, &child, &placed}) {
        EXPECT_TRUE(o->GetComponent<Marker>()->injected);
    }
}

}  // namespace
