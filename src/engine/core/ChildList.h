#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class GameObject;

// The children of an object (or the world's roots), in sibling order, owned. Every member
// knows its own place, so removing one needs no search; a freed member leaves a hole that is
// closed the next time the list is read, so taking down any number of siblings costs one pass
// over them rather than one per sibling. Readers never see a hole.
class ChildList {
  public:
    using Items = std::vector<std::unique_ptr<GameObject>>;

    ChildList() = default;
    ~ChildList();
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;

    std::size_t size() const {
        Close();
        return items_.size();
    }
    bool empty() const { return size() == 0; }
    GameObject& at(std::size_t index) const {
        Close();
        return *items_.at(index);
    }
    GameObject* operator[](std::size_t index) const {
        Close();
        return items_[index].get();
    }
    // Iterates the members as unique_ptrs. The list must not change during the walk.
    Items::const_iterator begin() const {
        Close();
        return items_.cbegin();
    }
    Items::const_iterator end() const { return items_.cend(); }

    void Append(std::unique_ptr<GameObject> object);
    void Insert(std::size_t index, std::unique_ptr<GameObject> object);
    // Where the member stands among its siblings.
    std::size_t IndexOf(const GameObject& object) const;
    // Removes a member and hands it back alive (to move it elsewhere).
    std::unique_ptr<GameObject> Take(GameObject& object);
    // Frees a member and everything below it.
    void Free(GameObject& object);
    // Takes a member out, leaving a hole like Free, and hands it back whole.
    std::unique_ptr<GameObject> Release(GameObject& object);
    void Clear();

  private:
    void Close() const {
        if (holes_ != 0) {
            CloseHoles();
        }
    }
    void CloseHoles() const;
    void Renumber(std::size_t from) const;

    // Closing holes is invisible to readers, so const reads may do it.
    mutable Items items_;
    mutable std::size_t holes_ = 0;
};

}  // namespace engine
