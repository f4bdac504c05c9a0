#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {

// A behaviour attached to a GameObject. The world calls the lifecycle steps:
//   Awake      once, when the object is first active (at creation, or its first activation);
//   OnEnable   each time the component becomes active and enabled;
//   Start      once, in the first frame after Awake in which it is active and enabled, before
//              its first Update, and so after every Awake of the same build;
//   Update     every frame while active and enabled;
// A component whose class has no Start or no Update of its own costs the frame nothing for it;
// that is known from the class, so an override may call the base's or not.
//   OnDisable  each time it stops being active and enabled (also just before destruction);
//   OnDestroy  once, when destroyed, if Awake ran.
// Application focus, pause and quit reach every active and enabled component.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return owner_->transform(); }

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    bool isActiveAndEnabled() const { return activeAndEnabled_; }

    // Lower runs earlier within a frame's Starts and Updates; ties run in creation order.
    virtual int ExecutionOrder() const { return 0; }

    template <class T>
    T* GetComponent() const {
        return owner_->GetComponent<T>();
    }

    // Runs the routine at once up to its first wait; it then resumes in the frame loop until it
    // ends, is stopped, or this component goes away.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class World;
    friend class GameObject;

    GameObject* owner_ = nullptr;
    std::uint64_t sequence_ = 0;
    int order_ = 0;
    // Where the world keeps this component's update entry, so taking it down is one step.
    std::size_t slot_ = 0;
    bool slotIsIncoming_ = false;
    static constexpr std::size_t kNotPending = static_cast<std::size_t>(-1);
    // Where the world keeps this component while it waits for its Start.
    std::size_t pendingSlot_ = kNotPending;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool activeAndEnabled_ = false;
    bool destroyQueued_ = false;
};

}  // namespace engine
