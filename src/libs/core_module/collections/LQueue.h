#pragma once

#include "libs/core_module/collections/ListBacked.h"

namespace Morvane::Modules::CoreModule {

// First in, first out; element 0 is the front.
template <class T>
class LQueue final : public ListBacked<T> {
  public:
    void Enqueue(const T& item) { this->items_.push_back(item); }
    T Dequeue() {
        T front = this->First();
        this->items_.erase(this->items_.begin());
        return front;
    }
    const T& Peek() const { return this->First(); }
    // The first element from the front that matches; the front itself when none does.
    const T& Peek(const std::function<bool(const T&)>& match) const {
        return this->FirstMatchOrFirst(match);
    }
};

}  // namespace Morvane::Modules::CoreModule
