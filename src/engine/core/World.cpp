#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

namespace {
World* g_current = nullptr;

bool EntryLess(const auto& a, const auto& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
}
}  // namespace

World::World() : previous_(g_current) {
    g_current = this;
}

World::~World() {
    // Children and components are freed without callbacks here; an orderly shutdown destroys
    // the scene first.
    roots_.Clear();
    g_current = previous_;
}

World& World::Current() {
    if (g_current == nullptr) {
        throw std::logic_error("no world is running");
    }
    return *g_current;
}

bool World::HasCurrent() {
    return g_current != nullptr;
}

// ---- Creation --------------------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    if (parent != nullptr) {
        ref.parent_ = parent;
        ref.activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.Append(std::move(object));
    } else {
        roots_.Append(std::move(object));
    }
    return ref;
}

World::BuildScope::BuildScope(World& world) : world_(world) {
    ++world_.buildDepth_;
}

World::BuildScope::~BuildScope() {
    if (--world_.buildDepth_ > 0) {
        return;
    }
    // Awakes may create more objects; those are awoken as they come (the depth is 0 now).
    std::vector<Ref<Component>> queue;
    queue.swap(world_.awakeQueue_);
    for (const Ref<Component>& ref : queue) {
        if (Component* c = ref.Get()) {
            world_.AwakeIfReady(*c);
        }
    }
}

GameObject& World::Instantiate(const Template& source, GameObject* parent,
                               const std::function<void(GameObject&)>& beforeAwake) {
    BuildScope scope(*this);
    GameObject& object = CreateObject(source.name, parent);
    if (source.build) {
        source.build(object);
    }
    if (beforeAwake) {
        beforeAwake(object);
    }
    return object;
}

void World::Register(Component& component) {
    component.sequence_ = nextSequence_++;
    component.order_ = component.ExecutionOrder();
    component.slot_ = incoming_.size();
    component.slotIsIncoming_ = true;
    incoming_.push_back({component.order_, component.sequence_, &component});
    if (buildDepth_ > 0) {
        awakeQueue_.emplace_back(&component);
    } else {
        AwakeIfReady(component);
    }
}

void World::AwakeIfReady(Component& component) {
    if (component.awoken_ || component.destroyQueued_ || !component.owner_->activeInHierarchy_) {
        return;
    }
    if (buildDepth_ > 0) {
        awakeQueue_.emplace_back(&component);
        return;
    }
    component.awoken_ = true;
    component.Awake();
    RefreshActiveAndEnabled(component);
}

void World::RefreshActiveAndEnabled(Component& component) {
    const bool objectActive = component.owner_->activeInHierarchy_;
    const bool want = component.awoken_ && component.enabled_ && objectActive;
    if (want == component.activeAndEnabled_) {
        return;
    }
    component.activeAndEnabled_ = want;
    if (want) {
        component.OnEnable();
        return;
    }
    component.OnDisable();
    if (!objectActive) {
        // Deactivating an object ends the routines hosted on it; disabling a component does not.
        routines_.StopAllOn(component);
    }
}

void World::MergeIncoming() {
    if (incoming_.empty()) {
        return;
    }
    std::erase_if(incoming_, [](const Entry& e) { return e.component == nullptr; });
    std::stable_sort(incoming_.begin(), incoming_.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    const auto middle = static_cast<std::ptrdiff_t>(entries_.size());
    entries_.insert(entries_.end(), incoming_.begin(), incoming_.end());
    const bool hadWaiting = !unstarted_.empty();
    for (const Entry& e : incoming_) {
        unstarted_.push_back({e.order, e.sequence, Ref<Component>(e.component)});
    }
    if (hadWaiting) {
        std::stable_sort(unstarted_.begin(), unstarted_.end(),
                         [](const Pending& a, const Pending& b) { return EntryLess(a, b); });
    }
    incoming_.clear();
    std::inplace_merge(entries_.begin(), entries_.begin() + middle, entries_.end(),
                       [](const Entry& a, const Entry& b) { return EntryLess(a, b); });
    NoteSlots();
}

void World::NoteSlots() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (Component* c = entries_[i].component) {
            c->slot_ = i;
            c->slotIsIncoming_ = false;
        }
    }
}

void World::CompactEntries() {
    if (!hasNullEntries_) {
        return;
    }
    std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
    hasNullEntries_ = false;
    NoteSlots();
}

void World::Unregister(Component& component) {
    // Each component knows its entry, so taking down a board of thousands of tiles costs one
    // step a component; the lists close their holes in one pass afterwards.
    std::vector<Entry>& list = component.slotIsIncoming_ ? incoming_ : entries_;
    if (component.slot_ < list.size() && list[component.slot_].component == &component) {
        list[component.slot_].component = nullptr;
        hasNullEntries_ = hasNullEntries_ || !component.slotIsIncoming_;
    }
}

// ---- Frame steps -----------------------------------------------------------------------------

void World::RunPendingStarts() {
    MergeIncoming();
    if (unstarted_.empty()) {
        return;
    }
    // A component that is not active yet keeps waiting here; one that started leaves the list.
    // Components created by a Start arrive through incoming_ and start next frame.
    std::vector<Pending> waiting;
    waiting.swap(unstarted_);
    for (Pending& pending : waiting) {
        Component* c = pending.component.Get();
        if (c == nullptr || c->started_) {
            continue;
        }
        if (c->activeAndEnabled_) {
            c->started_ = true;
            c->Start();
        } else {
            unstarted_.push_back(std::move(pending));
        }
    }
}

void World::RunUpdates() {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = entries_[i].component;
        if (c != nullptr && c->started_ && c->activeAndEnabled_) {
            c->Update();
        }
    }
}

template <class F>
void World::ForEachLive(F&& f) {
    // Handlers may create components; those land in incoming_, so snapshot both lists first.
    std::vector<Ref<Component>> all;
    all.reserve(entries_.size() + incoming_.size());
    for (const Entry& e : entries_) {
        if (e.component != nullptr) {
            all.emplace_back(e.component);
        }
    }
    for (const Entry& e : incoming_) {
        if (e.component != nullptr) {
            all.emplace_back(e.component);
        }
    }
    for (const Ref<Component>& ref : all) {
        Component* c = ref.Get();
        if (c != nullptr && c->activeAndEnabled_) {
            f(*c);
        }
    }
}

void World::BroadcastFocus(bool hasFocus) {
    ForEachLive([&](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void World::BroadcastPause(bool paused) {
    ForEachLive([&](Component& c) { c.OnApplicationPause(paused); });
}

void World::BroadcastQuit() {
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

std::size_t World::ComponentCount() const {
    const auto live = [](const Entry& e) { return e.component != nullptr; };
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), live) +
                                    std::count_if(incoming_.begin(), incoming_.end(), live));
}

bool World::HasStartsDue() const {
    const auto live = [](const Entry& e) { return e.component != nullptr; };
    if (std::any_of(incoming_.begin(), incoming_.end(), live)) {
        return true;
    }
    return std::any_of(unstarted_.begin(), unstarted_.end(), [](const Pending& p) {
        const Component* c = p.component.Get();
        return c != nullptr && !c->started_ && c->activeAndEnabled_;
    });
}

// ---- Destruction -----------------------------------------------------------------------------

void World::Destroy(GameObject& object) {
    if (object.destroyQueued_) {
        return;
    }
    object.destroyQueued_ = true;
    destroyObjects_.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (component.destroyQueued_) {
        return;
    }
    component.destroyQueued_ = true;
    destroyComponents_.emplace_back(&component);
}

void World::FlushDestroys() {
    // OnDestroy handlers may destroy more; keep going until nothing is queued.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(destroyComponents_);
        for (const Ref<Component>& ref : components) {
            if (Component* c = ref.Get()) {
                DestroyComponentNow(*c);
            }
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyObjects_);
        for (const Ref<GameObject>& ref : objects) {
            if (GameObject* o = ref.Get()) {
                DestroyNow(*o);
            }
        }
    }
    CompactEntries();
}

void World::DestroyImmediate(GameObject& object) {
    object.destroyQueued_ = true;
    DestroyNow(object);
}

void World::NotifyDisable(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        c.destroyQueued_ = true;
        if (c.activeAndEnabled_) {
            c.activeAndEnabled_ = false;
            c.OnDisable();
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        NotifyDisable(*object.children_[i]);
    }
}

void World::NotifyDestroy(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.awoken_) {
            c.awoken_ = false;  // guards against a second OnDestroy
            c.OnDestroy();
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        NotifyDestroy(*object.children_[i]);
    }
}

void World::UnregisterTree(GameObject& object) {
    for (const auto& c : object.components_) {
        Unregister(*c);
    }
    for (const auto& child : object.children_) {
        UnregisterTree(*child);
    }
}

void World::DestroyNow(GameObject& object) {
    const Ref<GameObject> ref(&object);
    NotifyDisable(object);
    NotifyDestroy(object);
    if (ref.IsGone()) {
        return;  // a handler already took it down
    }
    UnregisterTree(object);
    auto& list = object.parent_ != nullptr ? object.parent_->children_ : roots_;
    list.Free(object);  // frees the subtree; its life tokens die with it
}

void World::DestroyComponentNow(Component& component) {
    if (component.activeAndEnabled_) {
        component.activeAndEnabled_ = false;
        component.OnDisable();
    }
    if (component.awoken_) {
        component.awoken_ = false;
        component.OnDestroy();
    }
    Unregister(component);
    component.owner_->DetachComponent(component);
}

void World::DontDestroyOnLoad(GameObject& object) {
    // Only a root object can outlive its scene, so a child is lifted to the top first.
    if (object.parent_ != nullptr) {
        object.transform().SetParent(nullptr);
    }
    object.dontDestroyOnLoad_ = true;
}

void World::ClearForSceneLoad() {
    std::vector<Ref<GameObject>> doomed;
    for (const auto& root : roots_) {
        if (!root->dontDestroyOnLoad_) {
            doomed.emplace_back(root.get());
        }
    }
    for (const Ref<GameObject>& ref : doomed) {
        if (GameObject* o = ref.Get()) {
            DestroyImmediate(*o);
        }
    }
    CompactEntries();
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& r : roots_) {
        roots.push_back(r.get());
    }
    return roots;
}

GameObject* World::Find(std::string_view name) const {
    const GameObject* found = nullptr;
    for (const auto& root : roots_) {
        root->VisitDepthFirst(false, [&](const GameObject& o) {
            if (o.name() == name) {
                found = &o;
            }
            return found == nullptr;
        });
        if (found != nullptr) {
            break;
        }
    }
    return const_cast<GameObject*>(found);
}

}  // namespace engine
