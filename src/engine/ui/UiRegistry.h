#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine {

class LayoutGroup;
class World;

// The user-interface components the frame's UI steps must find without searching the whole
// tree (a board can hold thousands of tiles): the layout groups.
class UiRegistry {
  public:
    // The running engine's registry for this world; null for a bare world with no input.
    static UiRegistry* For(World& world);

    void Add(LayoutGroup& group);
    // The groups that still exist, in the order they registered.
    const std::vector<Ref<LayoutGroup>>& layoutGroups();

  private:
    std::vector<Ref<LayoutGroup>> layoutGroups_;
};

}  // namespace engine
