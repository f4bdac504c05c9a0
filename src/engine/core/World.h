#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/ChildList.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

// An object template: a function that fills a fresh object (its components and children).
struct Template {
    std::string name;
    std::function<void(GameObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

// The live scene tree, its components' lifecycle, the frame clock and the routines. One world
// runs at a time and is reachable as World::Current(), the way engine statics are.
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    RoutineScheduler& routines() { return routines_; }
    Services& services() { return services_; }
    const Services& services() const { return services_; }

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);

    // Builds a copy of the template under parent; Awake runs for all of it once it is complete,
    // and `beforeAwake` (dependency injection, say) sees it complete but not yet awake.
    GameObject& Instantiate(const Template& source, GameObject* parent = nullptr,
                            const std::function<void(GameObject&)>& beforeAwake = {});

    // Everything created inside a build scope is awoken when the outermost scope closes, so a
    // component's Awake can already find everything else of the same build.
    class BuildScope {
      public:
        explicit BuildScope(World& world);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        World& world_;
    };

    // Deferred: takes effect at the end of the current frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Immediate; for scene changes and teardown, never from inside a component's step.
    void DestroyImmediate(GameObject& object);

    void DontDestroyOnLoad(GameObject& object);
    bool SurvivesSceneLoad(const GameObject& object) const { return object.dontDestroyOnLoad_; }
    // Destroys every root object that does not survive scene loads.
    void ClearForSceneLoad();

    std::vector<GameObject*> Roots() const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& root : roots_) {
            auto part = root->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), part.begin(), part.end());
        }
        return found;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : roots_) {
            if (T* c = root->GetComponentInChildren<T>(includeInactive)) {
                return c;
            }
        }
        return nullptr;
    }
    // Finds an active object by name anywhere in the tree.
    GameObject* Find(std::string_view name) const;

    // Frame steps, in the order the frame loop calls them.
    void RunPendingStarts();
    void RunUpdates();
    // The end of the frame: everything destroyed during it hears OnDisable and OnDestroy, leaves
    // the tree and every Ref, and is freed once the last of those handlers has run.
    void FlushDestroys();

    void BroadcastFocus(bool hasFocus);
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    std::size_t ComponentCount() const;
    // Components that will Start in the next frame: created since the last one, or waiting
    // and now active.
    bool HasStartsDue() const;

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct Entry {
        int order;
        // Whether the class has an Update of its own: the frame skips one that has none
        // without touching it.
        bool updates = true;
        // Whether the class has a Start of its own: one with neither never waits for a Start.
        bool starts = true;
        std::uint64_t sequence;
        Component* component;  // null once destroyed; compacted at the end of the frame
    };

    void Register(Component& component, bool updates, bool starts);
    void Unregister(Component& component);
    void MergeIncoming();
    void NotePendingSlots(std::size_t from);
    // Tells each component from `from` on where its entry now is, after the list moved.
    void NoteSlots(std::size_t from);
    void CompactEntries();
    void AwakeIfReady(Component& component);
    void RefreshActiveAndEnabled(Component& component);
    // Takes the subtree down and out of the tree, and hands it back for the caller to free;
    // null when one of its handlers already took it down.
    std::unique_ptr<GameObject> DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void NotifyDisable(GameObject& object);
    void NotifyDestroy(GameObject& object);
    // Unregisters the subtree's components and ends every life in it.
    void UnregisterTree(GameObject& object);
    template <class F>
    void ForEachLive(F&& f);

    Time time_;
    Services services_;
    RoutineScheduler routines_{time_};
    ChildList roots_;
    // The kinds of the components past an object's sixteenth (see GameObject::componentKind).
    std::unordered_map<const GameObject*, std::vector<std::uint8_t>> extraKinds_;
    std::vector<Entry> entries_;  // sorted by (order, sequence)
    std::vector<Entry>
        incoming_;  // created since the last frame, by sequence; merged before Starts
    // Components waiting for their Start, in (order, sequence) order. Each knows its place
    // here (Component::pendingSlot_), so one destroyed while it waits is struck out in place.
    std::vector<Entry> unstarted_;
    std::vector<Ref<Component>> awakeQueue_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::uint64_t nextSequence_ = 1;
    int buildDepth_ = 0;
    bool hasNullEntries_ = false;
    World* previous_ = nullptr;
};

}  // namespace engine
