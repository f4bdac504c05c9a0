#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

// A widget's event (a button's click, a slider's change). It has two kinds of listener:
// persistent ones, wired when the scene is built, and runtime ones that code adds and removes.
// RemoveAllListeners clears only the runtime ones, so code can drop its own listeners without
// unwiring the scene. Persistent listeners run first, then runtime ones, each in the order they
// were added. Listeners added or removed during an Invoke take effect from the next Invoke.
// A listener added with an owner lives as long as its owner: once the owner is destroyed it is
// never called again and the event lets it go.
template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    Subscription AddListener(Listener listener) {
        return Add(runtime_, std::move(listener), {}, false);
    }
    Subscription AddListener(const Object& owner, Listener listener) {
        return Add(runtime_, std::move(listener), owner.LifeToken(), true);
    }
    void RemoveListener(Subscription id) {
        std::erase_if(runtime_, [id](const Entry& e) { return e.id == id; });
    }
    // Runtime listeners only; the scene's wiring stays.
    void RemoveAllListeners() { runtime_.clear(); }

    // For scene builders: a listener that RemoveAllListeners leaves in place.
    Subscription AddPersistentListener(Listener listener) {
        return Add(persistent_, std::move(listener), {}, false);
    }
    Subscription AddPersistentListener(const Object& owner, Listener listener) {
        return Add(persistent_, std::move(listener), owner.LifeToken(), true);
    }

    // Listeners whose owner is gone are not counted, even before an Invoke lets them go.
    std::size_t ListenerCount() const { return Live(runtime_); }
    std::size_t PersistentListenerCount() const { return Live(persistent_); }

    void Invoke(Args... args) const {
        if (persistent_.empty() && runtime_.empty()) {
            return;
        }
        Prune(persistent_);
        Prune(runtime_);
        std::vector<Entry> snapshot;
        snapshot.reserve(persistent_.size() + runtime_.size());
        snapshot.insert(snapshot.end(), persistent_.begin(), persistent_.end());
        snapshot.insert(snapshot.end(), runtime_.begin(), runtime_.end());
        for (const Entry& e : snapshot) {
            // An owner destroyed by an earlier listener of this Invoke is already gone.
            if (!e.OwnerGone()) {
                (*e.listener)(args...);
            }
        }
    }

  private:
    struct Entry {
        Subscription id;
        std::shared_ptr<const Listener> listener;  // shared so a snapshot copies pointers only
        std::weak_ptr<const void> owner;
        bool owned = false;
        bool OwnerGone() const { return owned && owner.expired(); }
    };

    Subscription Add(std::vector<Entry>& list, Listener listener, std::weak_ptr<const void> owner,
                     bool owned) {
        const Subscription id{nextId_++};
        // A listener whose owner is already gone would never run; it is not kept.
        if (listener && (!owned || !owner.expired())) {
            Prune(list);
            list.push_back({id, std::make_shared<const Listener>(std::move(listener)),
                            std::move(owner), owned});
        }
        return id;
    }

    static void Prune(std::vector<Entry>& list) {
        std::erase_if(list, [](const Entry& e) { return e.OwnerGone(); });
    }
    static std::size_t Live(const std::vector<Entry>& list) {
        return static_cast<std::size_t>(
            std::count_if(list.begin(), list.end(), [](const Entry& e) { return !e.OwnerGone(); }));
    }

    // Invoking is const to its callers; letting a dead owner's listener go is not a change they
    // see.
    mutable std::vector<Entry> persistent_;
    mutable std::vector<Entry> runtime_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
