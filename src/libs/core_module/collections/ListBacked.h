/*
 * Provides the shared storage and rules for the queue and the stack, over one vector. Reading and
 * removing are open to callers, while adding at a chosen place and reordering throw, so new
 * elements enter only through a derived class's own method. Removals keep the relative order of
 * what remains, which is what keeps front and top meaningful.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <vector>

#include "libs/core_module/collections/NotSupportedError.h"

namespace Morvane::Modules::CoreModule {

template <class T>
class IComparer {
  public:
    virtual ~IComparer() = default;
    // Negative, zero or positive by the usual convention; no code here calls it, as the Sort
    // overloads that take a comparer refuse.
    virtual int Compare(const T& a, const T& b) const = 0;
};

// A growable list that keeps its reading operations and its removals but refuses everything
// that would put an element out of the order its owner maintains. The base of the queue and
// the stack.
template <class T>
class ListBacked {
  public:
    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    // Out of range throws std::out_of_range, as the list does.
    const T& operator[](std::size_t index) const { return items_.at(index); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    // Compares with the element type's operator==, in a linear scan from element 0, as do IndexOf
    // and Remove.
    bool Contains(const T& item) const {
        return std::find(items_.begin(), items_.end(), item) != items_.end();
    }
    // -1 when absent.
    long IndexOf(const T& item) const {
        const auto it = std::find(items_.begin(), items_.end(), item);
        return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
    }
    // The lowest matching index, or -1 when nothing matches.
    long FindIndex(const std::function<bool(const T&)>& match) const {
        const auto it = std::find_if(items_.begin(), items_.end(), match);
        return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
    }
    // A live view, not a copy: later changes show through it, and they can invalidate iterators
    // taken from it.
    const std::vector<T>& Items() const { return items_; }

    // Takes out only the first equal element. From 4, 7, 4, removing 4 leaves 7, 4; false means
    // nothing was equal and nothing changed.
    bool Remove(const T& item) {
        const auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) {
            return false;
        }
        items_.erase(it);
        return true;
    }
    void RemoveAt(std::size_t index) {
        // Checked by hand because erase on an iterator past the last element is undefined
        // behaviour.
        if (index >= items_.size()) {
            throw std::out_of_range("index out of range");
        }
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // Returns how many were removed, 0 when none matched.
    std::size_t RemoveAll(const std::function<bool(const T&)>& match) {
        return static_cast<std::size_t>(std::erase_if(items_, match));
    }
    void RemoveRange(std::size_t index, std::size_t count) {
        // Subtracting instead of testing index + count avoids wrap-around with huge counts; the
        // first test keeps the subtraction from going below zero. With 5 elements, index 3 and
        // count 2 pass, count 3 throws, and index 5 with count 0 is a valid empty range.
        if (index > items_.size() || count > items_.size() - index) {
            throw std::out_of_range("range out of range");
        }
        const auto first = items_.begin() + static_cast<std::ptrdiff_t>(index);
        items_.erase(first, first + static_cast<std::ptrdiff_t>(count));
    }
    void Clear() { items_.clear(); }

    // This and the refusals below throw whatever the arguments, even on an empty collection.
    [[noreturn]] void Add(const T& /*item*/) { throw NotSupportedError("Add"); }
    [[noreturn]] void AddRange(const std::vector<T>& /*items*/) {
        throw NotSupportedError("AddRange");
    }
    [[noreturn]] void Insert(std::size_t /*index*/, const T& /*item*/) {
        throw NotSupportedError("Insert");
    }
    [[noreturn]] void InsertRange(std::size_t /*index*/, const std::vector<T>& /*items*/) {
        throw NotSupportedError("InsertRange");
    }
    [[noreturn]] void Reverse() { throw NotSupportedError("Reverse"); }
    [[noreturn]] void Reverse(std::size_t /*index*/, std::size_t /*count*/) {
        throw NotSupportedError("Reverse");
    }
    [[noreturn]] void Sort() { throw NotSupportedError("Sort"); }
    [[noreturn]] void Sort(const std::function<int(const T&, const T&)>& /*comparison*/) {
        throw NotSupportedError("Sort");
    }
    [[noreturn]] void Sort(const IComparer<T>& /*comparer*/) { throw NotSupportedError("Sort"); }
    [[noreturn]] void Sort(std::size_t /*index*/, std::size_t /*count*/,
                           const IComparer<T>& /*comparer*/) {
        throw NotSupportedError("Sort");
    }

  protected:
    // The reference points into the vector, so a caller that then removes the element must copy it
    // first, as the queue's Dequeue does.
    const T& First() const {
        if (items_.empty()) {
            throw std::out_of_range("the collection is empty");
        }
        return items_.front();
    }
    const T& Last() const {
        if (items_.empty()) {
            throw std::out_of_range("the collection is empty");
        }
        return items_.back();
    }
    // The first element, counted from element 0, that matches; element 0 when none does.
    const T& FirstMatchOrFirst(const std::function<bool(const T&)>& match) const {
        const auto it = std::find_if(items_.begin(), items_.end(), match);
        // On an empty collection the search finds nothing and First throws, so this never returns
        // a dangling reference.
        return it != items_.end() ? *it : First();
    }

    // Derived classes write to this directly and must add only at the end, since both take element
    // 0 as the oldest.
    std::vector<T> items_;
};

}  // namespace Morvane::Modules::CoreModule
