#pragma once

#include "libs/core_module/collections/ListBacked.h"

namespace Morvane::Modules::CoreModule {

// Last in, first out; element 0 is the bottom and the last element the top.
template <class T>
class LStack final : public ListBacked<T> {
  public:
    void Push(const T& item) { this->items_.push_back(item); }
    T Pop() {
        T top = this->Last();
        this->items_.pop_back();
        return top;
    }
    const T& Peek() const { return this->Last(); }
    // Searches from the bottom up, not from the top: the first match counted from element 0,
    // or the bottom element when none matches.
    const T& Peek(const std::function<bool(const T&)>& match) const {
        return this->FirstMatchOrFirst(match);
    }
    bool TryPeek(T& item) const {
        if (this->items_.empty()) {
            item = T{};
            return false;
        }
        item = Peek();
        return true;
    }
    bool TryPop(T& item) {
        if (this->items_.empty()) {
            item = T{};
            return false;
        }
        item = Pop();
        return true;
    }
};

}  // namespace Morvane::Modules::CoreModule
