#include "engine/core/ChildList.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"

namespace engine {

ChildList::~ChildList() {
    Clear();
}

void ChildList::Append(std::unique_ptr<GameObject> object) {
    // Holes may stay open: a hole never moves the members after it.
    if (items_.capacity() == 0) {
        items_.reserve(4);  // one allocation for the few children most objects have
    }
    object->siblingIndex_ = static_cast<std::uint32_t>(items_.size());
    items_.push_back(std::move(object));
}

void ChildList::Insert(std::size_t index, std::unique_ptr<GameObject> object) {
    Close();
    const std::size_t at = std::min(index, items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(object));
    Renumber(at);
}

std::size_t ChildList::IndexOf(const GameObject& object) const {
    Close();
    assert(object.siblingIndex_ < items_.size() && items_[object.siblingIndex_].get() == &object);
    return object.siblingIndex_;
}

std::unique_ptr<GameObject> ChildList::Take(GameObject& object) {
    const std::size_t index = IndexOf(object);
    std::unique_ptr<GameObject> taken = std::move(items_[index]);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    Renumber(index);
    return taken;
}

void ChildList::Free(GameObject& object) {
    // The hole is counted before the subtree goes, so anything its destructors read sees a
    // consistent list.
    Release(object).reset();
}

std::unique_ptr<GameObject> ChildList::Release(GameObject& object) {
    const std::size_t index = object.siblingIndex_;
    assert(index < items_.size() && items_[index].get() == &object);
    if (index >= items_.size() || items_[index].get() != &object) {
        return nullptr;
    }
    std::unique_ptr<GameObject> taken = std::move(items_[index]);
    ++holes_;
    return taken;
}

void ChildList::Clear() {
    // Members are freed one at a time, from the last, each out of the list before it goes.
    while (!items_.empty()) {
        std::unique_ptr<GameObject> last = std::move(items_.back());
        items_.pop_back();
        last.reset();
    }
    holes_ = 0;
}

void ChildList::CloseHoles() const {
    std::erase_if(items_, [](const std::unique_ptr<GameObject>& o) { return o == nullptr; });
    holes_ = 0;
    Renumber(0);
}

void ChildList::Renumber(std::size_t from) const {
    for (std::size_t i = from; i < items_.size(); ++i) {
        items_[i]->siblingIndex_ = static_cast<std::uint32_t>(i);
    }
}

}  // namespace engine
