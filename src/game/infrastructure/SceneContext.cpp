/*
 * Builds the scene's container over an optional parent, makes sure an ad service can be resolved,
 * and injects the scene's root objects. Install should come first, because asking for the
 * container earlier creates one without a parent.
 */
#include "game/infrastructure/SceneContext.h"

#include <algorithm>
#include <memory>

#include "engine/core/World.h"
#include "libs/ads/CommandAdsFactory.h"
#include "libs/ads/NeverReadyAdsService.h"

namespace numbers {

void SceneContext::Install(engine::DiContainer* parent) {
    // A repeated call destroys the previous container, which ends references obtained from
    // Container().
    container_ = std::make_unique<engine::DiContainer>(parent);
    if (!container_->HasBinding<Morvane::Ads::IAdsService>()) {
        BindNoAds(*container_);
    }
}

engine::DiContainer& SceneContext::Container() {
    if (!container_) {
        Install(nullptr);
    }
    return *container_;
}

void SceneContext::InjectScene(const std::vector<engine::GameObject*>& earlier) {
    engine::DiContainer& container = Container();
    for (engine::GameObject* root : gameObject().world().Roots()) {
        if (std::find(earlier.begin(), earlier.end(), root) == earlier.end()) {
            container.Inject(*root);
        }
    }
}

void BindNoAds(engine::DiContainer& container) {
    // Both bindings share this one service, so the factory and direct users work with the same
    // instance.
    auto ads = std::make_shared<Morvane::Ads::NeverReadyAdsService>();
    container.BindInstance<Morvane::Ads::IAdsService>(ads);
    container.BindInstance<Morvane::Ads::CommandAdsFactory>(
        std::make_shared<Morvane::Ads::CommandAdsFactory>(ads));
}

}  // namespace numbers
