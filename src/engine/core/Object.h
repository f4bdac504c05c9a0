#pragma once

#include <cassert>
#include <memory>

namespace engine {

// Base of everything the engine can destroy. Its life token dies with it, which is what lets a
// Ref tell "still exists" from "gone" without ever touching freed memory.
class Object {
  public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    Object(Object&&) = delete;
    Object& operator=(Object&&) = delete;

    // Made on first asking: most of the thousands of objects of a board are never referred to,
    // and each token is an allocation of its own.
    std::weak_ptr<const void> LifeToken() const {
        if (!life_ && !lifeEnded_) {
            life_ = std::make_shared<const int>(0);
        }
        return life_;
    }
    // Unique among the objects of this run; never 0.
    int GetInstanceID() const { return instanceId_; }

  private:
    friend class World;
    static int NextInstanceId();
    // Ends this object's life for every Ref before its memory goes: the world ends the lives of
    // a whole destroyed subtree before any of it is freed, so no destructor in it reaches
    // through a Ref to a part already gone.
    void EndLife() {
        lifeEnded_ = true;
        life_.reset();
    }

    mutable std::shared_ptr<const int> life_;
    int instanceId_ = NextInstanceId();
    bool lifeEnded_ = false;
};

// A non-owning reference that reads null once its object is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): mirrors a null pointer
    Ref(T* object)          // NOLINT(google-explicit-constructor): taking a pointer is the point
        : ptr_(object) {
        if (object != nullptr) {
            token_ = object->LifeToken();
        }
    }
    template <class U>
    Ref(const Ref<U>& other)  // NOLINT(google-explicit-constructor): upcast like a pointer
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return token_.expired() ? nullptr : ptr_; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* p = Get();
        assert(p != nullptr && "dereferencing a destroyed object");
        return p;
    }
    T& operator*() const { return *operator->(); }

    // True when the reference was never set, or its object has been destroyed.
    bool IsGone() const { return Get() == nullptr; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace engine
