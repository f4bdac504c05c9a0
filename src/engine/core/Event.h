#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Identifies one subscription so it can be removed later; std::function has no equality.
struct Subscription {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Subscription&) const = default;
};

// A list of handlers raised in subscription order. Handlers added or removed while the event is
// being raised take effect from the next raise, as with a delegate's invocation list.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(Handler handler) {
        const Subscription s{nextId_++};
        handlers_.push_back({s, std::make_shared<const Handler>(std::move(handler))});
        return s;
    }

    void Unsubscribe(Subscription s) {
        std::erase_if(handlers_, [s](const Entry& e) { return e.subscription == s; });
    }

    void Clear() { handlers_.clear(); }
    bool HasSubscribers() const { return !handlers_.empty(); }
    std::size_t SubscriberCount() const { return handlers_.size(); }

    void Raise(Args... args) const {
        if (handlers_.empty()) {
            return;
        }
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& e : snapshot) {
            (*e.handler)(args...);
        }
    }

  private:
    struct Entry {
        Subscription subscription;
        std::shared_ptr<const Handler> handler;  // shared so a raise copies pointers only
    };
    std::vector<Entry> handlers_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
