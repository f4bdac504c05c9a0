#pragma once

#include "engine/core/Application.h"

namespace Morvane::Ads::Configs {

// The platform the application runs on; a bare world with no application counts as a desktop.
engine::RuntimePlatform RunningPlatform();

// Per-platform keys: the iPhone has its own, every other platform (the desktop included) takes
// the Android ones.
template <class Keys>
const Keys& KeysFor(engine::RuntimePlatform platform, const Keys& android, const Keys& ios) {
    return platform == engine::RuntimePlatform::IPhonePlayer ? ios : android;
}

}  // namespace Morvane::Ads::Configs
