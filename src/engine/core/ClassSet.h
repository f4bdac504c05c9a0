#pragma once

#include <algorithm>
#include <typeinfo>
#include <vector>

namespace engine {

// A small set of classes, asked about once for every component made, thousands of times a
// board: answers come from comparing the type descriptions' addresses, and the comparison by
// name (for a class described twice, as across shared libraries) runs once per class asked
// about, not once per question.
class ClassSet {
  public:
    bool Contains(const std::type_info& type) const {
        if (Listed(members_, type)) {
            return true;
        }
        if (Listed(notMembers_, type)) {
            return false;
        }
        const bool member =
            std::any_of(members_.begin(), members_.end(),
                        [&type](const std::type_info* known) { return *known == type; });
        (member ? members_ : notMembers_).push_back(&type);
        return member;
    }

    void Add(const std::type_info& type) {
        if (!Contains(type)) {
            members_.push_back(&type);
            // What was not a member may be one now under another description of the class.
            notMembers_.clear();
        }
    }

  private:
    static bool Listed(const std::vector<const std::type_info*>& list, const std::type_info& type) {
        return std::find(list.begin(), list.end(), &type) != list.end();
    }

    // Mutable: remembering an answer changes nothing a caller can see.
    mutable std::vector<const std::type_info*> members_;
    mutable std::vector<const std::type_info*> notMembers_;
};

}  // namespace engine
