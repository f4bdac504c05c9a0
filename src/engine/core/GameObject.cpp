/*
 * Keeps the scene tree consistent: where objects sit, which are active, and which components they
 * carry. World positions and scales are not stored but worked out by walking up the parents, so
 * moving a parent moves its subtree with no update step. Ownership lies in the child lists, with
 * the world's roots_ standing in for a parent's list when parent_ is null. Changes of activity
 * flow downwards from SetActive and SetParent, and the world is told of each affected component on
 * the way.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

// ---- Transform -------------------------------------------------------------------------------

Transform* Transform::parent() const {
    GameObject* p = owner_->parent_;
    return p != nullptr ? &p->transform_ : nullptr;
}

std::size_t Transform::childCount() const {
    return owner_->children_.size();
}

Transform& Transform::GetChild(std::size_t index) const {
    return owner_->children_.at(index).transform_;
}

Vec2 Transform::lossyScale() const {
    Vec2 scale = localScale;
    for (const Transform* p = parent(); p != nullptr; p = p->parent()) {
        scale = scale * p->localScale;
    }
    return scale;
}

// The local offset is scaled by the ancestors' scales but not by this object's own. With a parent
// at x = 100 and scale 2, a local x of 10 gives 100 + 10 * 2 = 120.
Vec2 Transform::position() const {
    const Transform* p = parent();
    if (p == nullptr) {
        return localPosition;
    }
    return p->position() + localPosition * p->lossyScale();
}

void Transform::SetPosition(Vec2 worldPosition) {
    const Transform* p = parent();
    if (p == nullptr) {
        localPosition = worldPosition;
        return;
    }
    // Inverts position(): world x 120 under a parent at 100 with scale 2 gives 20 / 2 = 10. An
    // axis scaled to zero has no inverse, so its local offset becomes 0 instead of a division by
    // zero.
    const Vec2 scale = p->lossyScale();
    const Vec2 offset = worldPosition - p->position();
    localPosition = {scale.x != 0 ? offset.x / scale.x : 0.0F,
                     scale.y != 0 ? offset.y / scale.y : 0.0F};
}

Rect Transform::WorldRect() const {
    const Vec2 scale = lossyScale();
    const Vec2 extent = size * scale;
    // The pivot is a fraction of the extent: an extent of 200 with pivot 0.5 at x = 300 starts at
    // 300 - 100 = 200.
    const Vec2 origin = position() - extent * pivot;
    return {origin.x, origin.y, extent.x, extent.y};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = *owner_;
    GameObject* target = newParent != nullptr ? &newParent->gameObject() : nullptr;
    if (target == self.parent_) {
        return;
    }
    // Walks up from the new parent; meeting this object there would make a cycle, so with asserts
    // compiled out the call changes nothing.
    for (GameObject* p = target; p != nullptr; p = p->parent_) {
        assert(p != &self && "an object cannot become its own descendant");
        if (p == &self) {
            return;
        }
    }
    // Read before the move, because position() goes through parent_.
    const Vec2 world = position();
    World& w = self.world();
    auto& from = self.parent_ != nullptr ? self.parent_->children_ : w.roots_;
    std::unique_ptr<GameObject> moved = from.Take(self);
    auto& to = target != nullptr ? target->children_ : w.roots_;
    to.Append(std::move(moved));
    self.parent_ = target;
    // Only the position is kept; localScale is untouched, so the size on screen can change under a
    // parent of another scale.
    if (worldPositionStays) {
        SetPosition(world);
    }
    self.RefreshActiveInHierarchy(target == nullptr || target->activeInHierarchy_);
}

std::size_t Transform::GetSiblingIndex() const {
    const GameObject& self = *owner_;
    const auto& list = self.parent_ != nullptr ? self.parent_->children_ : self.world().roots_;
    return list.IndexOf(self);
}

void Transform::SetSiblingIndex(std::size_t index) {
    GameObject& self = *owner_;
    auto& list = self.parent_ != nullptr ? self.parent_->children_ : self.world().roots_;
    const std::size_t from = list.IndexOf(self);
    const std::size_t to = std::min(index, list.size() - 1);
    if (from == to) {
        return;
    }
    // The index counts places after removal, so it is also the final place: moving A to 2 in A B C
    // D leaves B C D, then gives B C A D.
    std::unique_ptr<GameObject> moved = list.Take(self);
    list.Insert(to, std::move(moved));
}

void Transform::SetAsLastSibling() {
    const GameObject& self = *owner_;
    const auto& list = self.parent_ != nullptr ? self.parent_->children_ : self.world().roots_;
    SetSiblingIndex(list.size() - 1);
}

// ---- GameObject ------------------------------------------------------------------------------

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // The overflow kinds are keyed by this object's address, so an entry left behind would outlive
    // it. The components still exist while this body runs, so their count is valid.
    if (components_.size() > kInlineKinds) {
        world_->extraKinds_.erase(this);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshActiveInHierarchy(parent_ == nullptr || parent_->activeInHierarchy_);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Descendants depend on this object only through this flag, so an unchanged value ends the
    // descent here.
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    // Handlers may add components or children; walk by index and re-read the sizes.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        // Awake has to come before the enabled state is refreshed, which is what leads to
        // OnEnable.
        if (now) {
            world_->AwakeIfReady(c);
        }
        world_->RefreshActiveAndEnabled(c);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->RefreshActiveInHierarchy(activeInHierarchy_);
    }
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child->name_ == childName) {
            return child.get();
        }
    }
    return nullptr;
}

bool GameObject::VisitDepthFirst(bool includeInactive,
                                 const std::function<bool(const GameObject&)>& visit) const {
    if (!includeInactive && !activeInHierarchy_) {
        // Skipping an inactive subtree returns true so that the siblings are still visited; false
        // means the visitor ended the whole walk.
        return true;
    }
    if (!visit(*this)) {
        return false;
    }
    for (const auto& child : children_) {
        if (!child->VisitDepthFirst(includeInactive, visit)) {
            return false;
        }
    }
    return true;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, std::uint8_t kind,
                                 bool updates, bool starts) {
    Component& ref = *component;
    ref.owner_ = this;
    if (components_.capacity() == 0) {
        components_.reserve(4);  // one allocation for what most objects carry
    }
    components_.push_back(std::move(component));
    SetComponentKind(components_.size() - 1, kind);
    // Comes last, so the world receives a component that already has its owner, its place in the
    // list and its kind.
    world_->Register(ref, updates, starts);
}

void GameObject::SetComponentKind(std::size_t index, std::uint8_t kind) {
    if (index < kInlineKinds) {
        const unsigned shift = 2U * static_cast<unsigned>(index);
        // Clears the two bits before setting them, as a slot may hold an older kind. Index 3 with
        // kind 2 shifts by 6, so bits 6 and 7 become binary 10.
        inlineKinds_ = (inlineKinds_ & ~(0x3U << shift)) | ((kind & 0x3U) << shift);
        return;
    }
    std::vector<std::uint8_t>& more = world_->extraKinds_[this];
    more.resize(std::max(more.size(), index - kInlineKinds + 1));
    more[index - kInlineKinds] = kind;
}

std::uint8_t GameObject::OverflowKind(std::size_t index) const {
    return world_->extraKinds_.at(this).at(index - kInlineKinds);
}

void GameObject::DetachComponent(const Component& component) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i].get() == &component) {
            // The kinds after it move down one place with their components.
            for (std::size_t k = i; k + 1 < components_.size(); ++k) {
                SetComponentKind(k, componentKind(k + 1));
            }
            // After the shift the last kind is a duplicate. Going from 17 components to 16 empties
            // the overflow list, and its entry goes too, matching the destructor, which erases
            // only above sixteen.
            if (components_.size() > kInlineKinds) {
                auto more = world_->extraKinds_.find(this);
                more->second.pop_back();
                if (more->second.empty()) {
                    world_->extraKinds_.erase(more);
                }
            }
            components_.erase(components_.begin() + static_cast<std::ptrdiff_t>(i));  // frees it
            return;
        }
    }
}

}  // namespace engine
