/*
 * Looks texts up by field name at run time, over the named member pointers from
 * Languages::JsonFields. Both getters go through WithField and start from an empty string, which
 * is what the caller gets when no field matches in name and kind.
 */
#include "game/localization/Languages.h"

namespace numbers {

namespace {
// Calls `use` with the field of that exact name, when it is of kind Member.
template <class Member, class Use>
void WithField(const Languages& lang, std::string_view id, Use use) {
    bool matched = false;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    // The fold cannot stop early, so once a name has matched the remaining steps
                    // return at once.
                    if (matched || field.name != id) {
                        return;
                    }
                    matched = true;
                    using Found = std::decay_t<decltype(lang.*(field.member))>;
                    if constexpr (std::is_same_v<Found, Member>) {
                        use(lang.*(field.member));
                    }
                }(),
                ...);
        },
        Languages::JsonFields());
}
}  // namespace

std::string Languages::GetTextById(std::string_view id) const {
    std::string found;
    WithField<std::string>(*this, id, [&](const std::string& text) { found = text; });
    return found;
}

std::string Languages::GetEntryById(std::string_view id, std::size_t index) const {
    std::string found;
    WithField<std::vector<std::string>>(
        *this, id, [&](const std::vector<std::string>& list) { found = Entry(list, index); });
    return found;
}

const std::string& Languages::Entry(const std::vector<std::string>& list, std::size_t index) {
    // Static because a reference to it is returned; the reference to a real entry lasts only as
    // long as the list.
    static const std::string empty;
    return index < list.size() ? list[index] : empty;
}

}  // namespace numbers
