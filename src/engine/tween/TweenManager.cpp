#include "engine/tween/TweenManager.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace engine {

TweenManager& TweenManager::Get() {
    TweenManager* tweens = World::Current().services().tweens;
    if (tweens == nullptr) {
        throw std::logic_error("this world has no tween manager");
    }
    return *tweens;
}

void TweenManager::Advance(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
std::size_t TweenManager::ActiveCount() const {
    return 0;
}
void TweenManager::KillAll() {}

}  // namespace engine
