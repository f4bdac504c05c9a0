/*
 * Keeps one list of weak references per component type, reached through the world's input service.
 * Adding searches the list first, so a component that registers again keeps its old place and is
 * not processed twice. Reading drops the destroyed ones before it hands the list out.
 */
#include "engine/ui/UiRegistry.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    const Ref<T> ref(&item);
    if (std::find(list.begin(), list.end(), ref) == list.end()) {
        list.push_back(ref);
    }
}

template <class T>
const std::vector<Ref<T>>& Live(std::vector<Ref<T>>& list) {
    // Components have no call to unregister; this is where destroyed ones leave. The caller gets
    // the member list itself, so it must not add to the registry while looping over it.
    std::erase_if(list, [](const Ref<T>& item) { return item.IsGone(); });
    return list;
}

}  // namespace

UiRegistry* UiRegistry::For(World& world) {
    Input* input = world.services().input;
    return input != nullptr ? &input->uiRegistry() : nullptr;
}

void UiRegistry::Add(LayoutGroup& group) {
    AddOnce(layoutGroups_, group);
}

void UiRegistry::Add(Animator& animator) {
    AddOnce(animators_, animator);
}

void UiRegistry::Add(ParticleSystem& particles) {
    AddOnce(particleSystems_, particles);
}

void UiRegistry::Add(ScrollRect& scroll) {
    AddOnce(scrollRects_, scroll);
}

const std::vector<Ref<LayoutGroup>>& UiRegistry::layoutGroups() {
    return Live(layoutGroups_);
}

const std::vector<Ref<Animator>>& UiRegistry::animators() {
    return Live(animators_);
}

const std::vector<Ref<ParticleSystem>>& UiRegistry::particleSystems() {
    return Live(particleSystems_);
}

const std::vector<Ref<ScrollRect>>& UiRegistry::scrollRects() {
    return Live(scrollRects_);
}

}  // namespace engine
