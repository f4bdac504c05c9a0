#include "game/infrastructure/SceneContext.h"

#include <memory>

#include "engine/core/World.h"
#include "libs/ads/CommandAdsFactory.h"
#include "libs/ads/NeverReadyAdsService.h"

namespace numbers {

void SceneContext::InjectScene() {
    for (engine::GameObject* root : gameObject().world().Roots()) {
        container_.Inject(*root);
    }
}

void BindNoAds(engine::DiContainer& container) {
    auto ads = std::make_shared<Morvane::Ads::NeverReadyAdsService>();
    container.BindInstance<Morvane::Ads::IAdsService>(ads);
    container.BindInstance<Morvane::Ads::CommandAdsFactory>(
        std::make_shared<Morvane::Ads::CommandAdsFactory>(ads));
}

}  // namespace numbers
