#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Animator;
class LayoutGroup;
class ParticleSystem;
class ScrollRect;
class World;

// The user-interface components the frame's UI steps must find without searching the whole
// tree (a board can hold thousands of tiles): the layout groups, and what can keep a resting
// window busy (animators, particle systems, scroll views).
class UiRegistry {
  public:
    // The running engine's registry for this world; null for a bare world with no input.
    static UiRegistry* For(World& world);

    void Add(LayoutGroup& group);
    void Add(Animator& animator);
    void Add(ParticleSystem& particles);
    void Add(ScrollRect& scroll);
    // Those that still exist, in the order they registered.
    const std::vector<Ref<LayoutGroup>>& layoutGroups();
    const std::vector<Ref<Animator>>& animators();
    const std::vector<Ref<ParticleSystem>>& particleSystems();
    const std::vector<Ref<ScrollRect>>& scrollRects();

  private:
    std::vector<Ref<LayoutGroup>> layoutGroups_;
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<ParticleSystem>> particleSystems_;
    std::vector<Ref<ScrollRect>> scrollRects_;
};

}  // namespace engine
