#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/ChildList.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
class World;

// A component class may say what it is to the walks that sort components by role (the user
// interface's draw and pointer walks) by declaring `static constexpr <an enum of bytes> kKind`;
// subclasses inherit it. The object notes it as the component is added, so a walk reads a
// byte instead of asking each component's type.
template <class T>
constexpr std::uint8_t DeclaredKind() {
    if constexpr (requires { T::kKind; }) {
        static_assert(static_cast<unsigned>(T::kKind) < 4U, "a kind fits in two bits");
        return static_cast<std::uint8_t>(T::kKind);
    } else {
        return 0;
    }
}

// Whether a component class, or one between it and Component, has an Update (or a Start) of
// its own. Read off the type when the component is added, so an override that also calls the
// base's stays what it is. An Update the test cannot see (overloaded, or not accessible from
// here) counts as the class's own: updating a class for nothing costs less than not updating it.
template <class T>
constexpr bool HasOwnUpdate() {
    if constexpr (requires { &T::Update; }) {
        return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    } else {
        return true;
    }
}

template <class T>
constexpr bool HasOwnStart() {
    if constexpr (requires { &T::Start; }) {
        return !std::is_same_v<decltype(&T::Start), void (Component::*)()>;
    } else {
        return true;
    }
}

// The 2D transform of a user-interface object. Positions are in screen units, y downwards; a
// local position is the offset of this object's pivot from its parent's pivot, before the
// parent's scale.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vec2 localPosition;
    Vec2 size;
    Vec2 pivot{0.5F, 0.5F};
    Vec2 localScale{1.0F, 1.0F};
    float localRotation = 0.0F;  // degrees; drawing ignores it, effects may read it

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;
    std::size_t childCount() const;
    Transform& GetChild(std::size_t index) const;

    Vec2 position() const;
    void SetPosition(Vec2 worldPosition);
    Vec2 lossyScale() const;
    // The rectangle this object covers on screen.
    Rect WorldRect() const;

    void SetParent(Transform* newParent, bool worldPositionStays = true);
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }

  private:
    GameObject* owner_;
};

// A named node of the scene tree that carries components.
class GameObject final : public Object {
  public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return *world_; }

    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject& GetChild(std::size_t index) const { return children_.at(index); }
    // The children in sibling order, for a walk that changes nothing on the way.
    const ChildList& children() const { return children_; }
    // Finds a direct child by name; null when none has it.
    GameObject* FindChild(std::string_view childName) const;

    bool IsScheduledForDestroy() const { return destroyQueued_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component), DeclaredKind<T>(), HasOwnUpdate<T>(),
                        HasOwnStart<T>());
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* typed = As<T>(c.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* typed = As<T>(c.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }

    // This object and its descendants, depth first in sibling order; inactive objects only when
    // asked for.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        auto collect = [&](const GameObject& o) {
            for (const auto& c : o.components_) {
                if (auto* typed = As<T>(c.get())) {
                    found.push_back(typed);
                }
            }
            return true;
        };
        Walk(includeInactive, collect);
        return found;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* result = nullptr;
        auto find = [&](const GameObject& o) {
            result = o.GetComponent<T>();
            return result == nullptr;
        };
        Walk(includeInactive, find);
        return result;
    }

    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->parent_) {
            if (T* c = o->GetComponent<T>()) {
                return c;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The kind the class of components()[index] declared (see DeclaredKind); 0 when none.
    std::uint8_t componentKind(std::size_t index) const {
        if (index < kInlineKinds) {
            return static_cast<std::uint8_t>((inlineKinds_ >> (2U * index)) & 0x3U);
        }
        return OverflowKind(index);
    }

    // Visits this object and then its subtree; the visitor returns false to stop the walk.
    // Inactive objects (and everything below them) are skipped unless includeInactive is set.
    bool VisitDepthFirst(bool includeInactive,
                         const std::function<bool(const GameObject&)>& visit) const;

  private:
    friend class World;
    friend class Transform;
    friend class ChildList;

    // A search of a board's thousands of tiles asks every component whether it is a T: for a
    // final class its exact type answers that, without the walk of a dynamic cast.
    template <class T, class C>
    static T* As(C* component) {
        if (component == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_final_v<T>) {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    // VisitDepthFirst with the visitor known here, so no call goes through a std::function.
    template <class F>
    bool Walk(bool includeInactive, F& visit) const {
        if (!includeInactive && !activeInHierarchy_) {
            return true;
        }
        if (!visit(*this)) {
            return false;
        }
        for (const auto& child : children_) {
            if (!child->Walk(includeInactive, visit)) {
                return false;
            }
        }
        return true;
    }

    void AttachComponent(std::unique_ptr<Component> component, std::uint8_t kind, bool updates,
                         bool starts);
    void DetachComponent(const Component& component);
    void RefreshActiveInHierarchy(bool parentActive);

    // The kinds of the first sixteen components live in the object itself, two bits each;
    // the world keeps those of any more.
    static constexpr std::size_t kInlineKinds = 16;
    void SetComponentKind(std::size_t index, std::uint8_t kind);
    std::uint8_t OverflowKind(std::size_t index) const;

    // What a walk of the tree reads comes first, close together, and the object stays small:
    // a walk over thousands of tiles pays for every cache line they spread over.
    World* world_;
    std::string name_;
    Transform transform_;
    GameObject* parent_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool dontDestroyOnLoad_ = false;
    std::uint32_t siblingIndex_ = 0;  // kept by the list that holds this object
    std::uint32_t inlineKinds_ = 0;   // see componentKind
    ChildList children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
