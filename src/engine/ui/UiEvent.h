#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// A widget's event (a button's click, a slider's change). It has two kinds of listener:
// persistent ones, wired when the scene is built, and runtime ones that code adds and removes.
// RemoveAllListeners clears only the runtime ones, so code can drop its own listeners without
// unwiring the scene. Persistent listeners run first, then runtime ones, each in the order they
// were added. Listeners added or removed during an Invoke take effect from the next Invoke.
template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    Subscription AddListener(Listener listener) { return Add(runtime_, std::move(listener)); }
    void RemoveListener(Subscription id) {
        std::erase_if(runtime_, [id](const Entry& e) { return e.id == id; });
    }
    // Runtime listeners only; the scene's wiring stays.
    void RemoveAllListeners() { runtime_.clear(); }

    // For scene builders: a listener that RemoveAllListeners leaves in place.
    Subscription AddPersistentListener(Listener listener) {
        return Add(persistent_, std::move(listener));
    }

    std::size_t ListenerCount() const { return runtime_.size(); }
    std::size_t PersistentListenerCount() const { return persistent_.size(); }

    void Invoke(Args... args) const {
        if (persistent_.empty() && runtime_.empty()) {
            return;
        }
        std::vector<Entry> snapshot;
        snapshot.reserve(persistent_.size() + runtime_.size());
        snapshot.insert(snapshot.end(), persistent_.begin(), persistent_.end());
        snapshot.insert(snapshot.end(), runtime_.begin(), runtime_.end());
        for (const Entry& e : snapshot) {
            (*e.listener)(args...);
        }
    }

  private:
    struct Entry {
        Subscription id;
        std::shared_ptr<const Listener> listener;  // shared so a snapshot copies pointers only
    };

    Subscription Add(std::vector<Entry>& list, Listener listener) {
        const Subscription id{nextId_++};
        if (listener) {
            list.push_back({id, std::make_shared<const Listener>(std::move(listener))});
        }
        return id;
    }

    std::vector<Entry> persistent_;
    std::vector<Entry> runtime_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
