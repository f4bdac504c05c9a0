#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Identifies one subscription so it can be removed later; std::function has no equality.
struct Subscription {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Subscription&) const = default;
};

// A list of handlers raised in subscription order. Handlers added or removed while the event is
// being raised take effect from the next raise, as with a delegate's invocation list.
// A handler subscribed with an owner lives as long as its owner: once the owner is destroyed it
// is never called again and the event lets it go, captures and all.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(Handler handler) { return Add(std::move(handler), {}, false); }
    Subscription Subscribe(const Object& owner, Handler handler) {
        return Add(std::move(handler), owner.LifeToken(), true);
    }

    void Unsubscribe(Subscription s) {
        std::erase_if(handlers_, [s](const Entry& e) { return e.subscription == s; });
    }

    void Clear() { handlers_.clear(); }
    bool HasSubscribers() const { return SubscriberCount() != 0; }
    // Handlers whose owner is gone are not counted, even before a raise lets them go.
    std::size_t SubscriberCount() const {
        return static_cast<std::size_t>(std::count_if(
            handlers_.begin(), handlers_.end(), [](const Entry& e) { return !e.OwnerGone(); }));
    }

    void Raise(Args... args) const {
        if (handlers_.empty()) {
            return;
        }
        std::erase_if(handlers_, [](const Entry& e) { return e.OwnerGone(); });
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& e : snapshot) {
            // An owner destroyed by an earlier handler of this raise is already gone.
            if (!e.OwnerGone()) {
                (*e.handler)(args...);
            }
        }
    }

  private:
    struct Entry {
        Subscription subscription;
        std::shared_ptr<const Handler> handler;  // shared so a raise copies pointers only
        std::weak_ptr<const void> owner;
        bool owned = false;
        bool OwnerGone() const { return owned && owner.expired(); }
    };

    Subscription Add(Handler handler, std::weak_ptr<const void> owner, bool owned) {
        const Subscription s{nextId_++};
        // A subscriber whose owner is already gone would never run; it is not kept.
        if (!owned || !owner.expired()) {
            std::erase_if(handlers_, [](const Entry& e) { return e.OwnerGone(); });
            handlers_.push_back(
                {s, std::make_shared<const Handler>(std::move(handler)), std::move(owner), owned});
        }
        return s;
    }

    // Raising is const to its callers; letting a dead owner's handler go is not a change they see.
    mutable std::vector<Entry> handlers_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
