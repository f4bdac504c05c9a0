/*
 * Builds colour and alpha tweens from one template: a small accessor reads and writes the animated
 * value, and Launch links the tween to its graphic and gives it to the manager.
 */
#include "engine/tween/GraphicTweens.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// The tween's target link guarantees the graphic is alive whenever these run.
struct GraphicColor {
    Graphic* graphic;
    Color Get() const { return graphic->color; }
    void Set(Color value) const { graphic->color = value; }
};

// Writes one channel, so a fade can run while other code changes red, green or blue.
struct GraphicAlpha {
    Graphic* graphic;
    float Get() const { return graphic->color.a; }
    void Set(float value) const { graphic->color.a = value; }
};

// Callers name Access; T follows from endValue and must match what Get returns.
template <class Access, class T>
std::shared_ptr<Tween> Launch(Graphic& graphic, T endValue, float duration) {
    auto tween = std::make_shared<Tweener<T, Access>>(Access{&graphic}, endValue, duration);
    tween->SetTarget(graphic);
    TweenManager::Launch(tween);
    return tween;
}

}  // namespace

std::shared_ptr<Tween> DOColor(Graphic& graphic, Color endValue, float duration) {
    return Launch<GraphicColor>(graphic, endValue, duration);
}

std::shared_ptr<Tween> DOFade(Graphic& graphic, float endAlpha, float duration) {
    return Launch<GraphicAlpha>(graphic, endAlpha, duration);
}

}  // namespace engine
