#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <utility>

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
    const std::vector<Ref<Component>> queue = std::exchange(world_.awakeQueue_, {});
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

void World::Register(Component& component, bool updates, bool starts) {
    component.sequence_ = nextSequence_++;
    component.order_ = component.ExecutionOrder();
    component.slot_ = incoming_.size();
    component.slotIsIncoming_ = true;
    incoming_.push_back({component.order_, updates, starts, component.sequence_, &component});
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
    std::erase_if(incoming_, [](const Entry& e) { return e.component == nullptr; });
    if (incoming_.empty()) {
        return;
    }
    // Within one order the newcomers' sequences are the newest, so each list is two sorted runs
    // to merge, not a list to sort again: a build of thousands of tiles must not cost a pass
    // over every component already in the world, nor touch them.
    const auto byOrder = [](const Entry& a, const Entry& b) { return a.order < b.order; };
    if (!std::is_sorted(incoming_.begin(), incoming_.end(), byOrder)) {
        std::stable_sort(incoming_.begin(), incoming_.end(), byOrder);
    }
    // A class with neither a Start nor an Update of its own has nothing to wait for:
    // its components count as started at once. (One with an Update still waits, so that it is
    // first updated in the same frame as ever.)
    const auto waiting = static_cast<std::ptrdiff_t>(unstarted_.size());
    for (const Entry& e : incoming_) {
        if (e.starts || e.updates) {
            unstarted_.push_back(e);
        } else {
            e.component->started_ = true;
        }
    }
    if (unstarted_.size() > static_cast<std::size_t>(waiting)) {
        const auto middle = unstarted_.begin() + waiting;
        const std::size_t firstPendingMoved = static_cast<std::size_t>(
            std::upper_bound(unstarted_.begin(), middle, *middle,
                             [](const Entry& a, const Entry& b) { return EntryLess(a, b); }) -
            unstarted_.begin());
        std::inplace_merge(unstarted_.begin(), middle, unstarted_.end(),
                           [](const Entry& a, const Entry& b) { return EntryLess(a, b); });
        NotePendingSlots(firstPendingMoved);
    }

    const auto middle = entries_.begin() + static_cast<std::ptrdiff_t>(entries_.size());
    // Entries that sort before the first newcomer keep their places, and so their slots.
    const std::size_t firstMoved = static_cast<std::size_t>(
        std::upper_bound(entries_.begin(), middle, incoming_.front(),
                         [](const Entry& a, const Entry& b) { return EntryLess(a, b); }) -
        entries_.begin());
    const auto oldCount = static_cast<std::ptrdiff_t>(entries_.size());
    entries_.insert(entries_.end(), incoming_.begin(), incoming_.end());
    incoming_.clear();
    std::inplace_merge(entries_.begin(), entries_.begin() + oldCount, entries_.end(),
                       [](const Entry& a, const Entry& b) { return EntryLess(a, b); });
    NoteSlots(firstMoved);
}

void World::NoteSlots(std::size_t from) {
    for (std::size_t i = from; i < entries_.size(); ++i) {
        if (Component* c = entries_[i].component) {
            c->slot_ = i;
            c->slotIsIncoming_ = false;
        }
    }
}

void World::NotePendingSlots(std::size_t from) {
    for (std::size_t i = from; i < unstarted_.size(); ++i) {
        if (Component* c = unstarted_[i].component) {
            c->pendingSlot_ = i;
        }
    }
}

void World::CompactEntries() {
    if (!hasNullEntries_) {
        return;
    }
    // Only the entries after the first hole move.
    const auto hole = std::find_if(entries_.begin(), entries_.end(),
                                   [](const Entry& e) { return e.component == nullptr; });
    const auto first = static_cast<std::size_t>(hole - entries_.begin());
    entries_.erase(
        std::remove_if(hole, entries_.end(), [](const Entry& e) { return e.component == nullptr; }),
        entries_.end());
    hasNullEntries_ = false;
    NoteSlots(first);
}

void World::Unregister(Component& component) {
    // Each component knows its entry, so taking down a board of thousands of tiles costs one
    // step a component; the lists close their holes in one pass afterwards.
    std::vector<Entry>& list = component.slotIsIncoming_ ? incoming_ : entries_;
    if (component.slot_ < list.size() && list[component.slot_].component == &component) {
        list[component.slot_].component = nullptr;
        hasNullEntries_ = hasNullEntries_ || !component.slotIsIncoming_;
    }
    if (component.pendingSlot_ < unstarted_.size() &&
        unstarted_[component.pendingSlot_].component == &component) {
        unstarted_[component.pendingSlot_].component = nullptr;
    }
    component.pendingSlot_ = Component::kNotPending;
}

// ---- Frame steps -----------------------------------------------------------------------------

void World::RunPendingStarts() {
    MergeIncoming();
    // A component that is not active yet keeps waiting; one that started leaves the list.
    // Components created by a Start arrive through incoming_ and start next frame. The list is
    // closed up in place, so a component destroyed by a Start is struck out wherever it stands.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* c = unstarted_[i].component;
        if (c == nullptr || c->started_) {
            continue;
        }
        if (c->activeAndEnabled_) {
            c->pendingSlot_ = Component::kNotPending;
            unstarted_[i].component = nullptr;
            c->started_ = true;
            c->Start();
        } else {
            c->pendingSlot_ = kept;
            unstarted_[kept++] = unstarted_[i];
        }
    }
    unstarted_.resize(kept);
}

void World::RunUpdates() {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = entries_[i];
        if (!entry.updates || entry.component == nullptr) {
            continue;
        }
        Component* c = entry.component;
        if (c->started_ && c->activeAndEnabled_) {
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
    return std::any_of(unstarted_.begin(), unstarted_.end(), [](const Entry& p) {
        const Component* c = p.component;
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
    // Held until every handler of the flush has run: an OnDestroy may still look through a
    // pointer at another object taken down in the same flush.
    std::vector<std::unique_ptr<GameObject>> bodies;
    // OnDestroy handlers may destroy more; keep going until nothing is queued.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        const std::vector<Ref<Component>> components = std::exchange(destroyComponents_, {});
        for (const Ref<Component>& ref : components) {
            if (Component* c = ref.Get()) {
                DestroyComponentNow(*c);
            }
        }
        const std::vector<Ref<GameObject>> objects = std::exchange(destroyObjects_, {});
        for (const Ref<GameObject>& ref : objects) {
            if (GameObject* o = ref.Get()) {
                if (std::unique_ptr<GameObject> body = DestroyNow(*o)) {
                    bodies.push_back(std::move(body));
                }
            }
        }
    }
    CompactEntries();
    // The last destroyed goes first, each out of the list before its destructors run.
    while (!bodies.empty()) {
        const std::unique_ptr<GameObject> body = std::move(bodies.back());
        bodies.pop_back();
    }
}

void World::DestroyImmediate(GameObject& object) {
    object.destroyQueued_ = true;
    DestroyNow(object).reset();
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
        c->EndLife();
    }
    object.EndLife();
    for (const auto& child : object.children_) {
        UnregisterTree(*child);
    }
}

std::unique_ptr<GameObject> World::DestroyNow(GameObject& object) {
    const Ref<GameObject> ref(&object);
    NotifyDisable(object);
    NotifyDestroy(object);
    if (ref.IsGone()) {
        return nullptr;  // a handler already took it down
    }
    UnregisterTree(object);
    auto& list = object.parent_ != nullptr ? object.parent_->children_ : roots_;
    return list.Release(object);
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
