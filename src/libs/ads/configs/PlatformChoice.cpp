/*
 * Reads the platform from the current world's application, and falls back to LinuxPlayer when
 * there is no world or no application.
 */
#include "libs/ads/configs/PlatformChoice.h"

#include "engine/core/World.h"

namespace Morvane::Ads::Configs {

engine::RuntimePlatform RunningPlatform() {
    if (!engine::World::HasCurrent()) {
        return engine::RuntimePlatform::LinuxPlayer;
    }
    const engine::Application* application = engine::World::Current().services().application;
    // With the fallback value, KeysFor picks the Android keys.
    return application != nullptr ? application->platform : engine::RuntimePlatform::LinuxPlayer;
}

}  // namespace Morvane::Ads::Configs
