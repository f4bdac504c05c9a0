#include "game/localization/Languages.h"

namespace numbers {

std::string Languages::GetTextById(std::string_view id) const {
    std::string found;
    bool matched = false;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    if (matched || field.name != id) {
                        return;
                    }
                    matched = true;
                    using Member = std::decay_t<decltype(this->*(field.member))>;
                    if constexpr (std::is_same_v<Member, std::string>) {
                        found = this->*(field.member);
                    }
                }(),
                ...);
        },
        JsonFields());
    return found;
}

std::string Languages::GetEntryById(std::string_view id, std::size_t index) const {
    std::string found;
    bool matched = false;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    if (matched || field.name != id) {
                        return;
                    }
                    matched = true;
                    using Member = std::decay_t<decltype(this->*(field.member))>;
                    if constexpr (std::is_same_v<Member, std::vector<std::string>>) {
                        found = Entry(this->*(field.member), index);
                    }
                }(),
                ...);
        },
        JsonFields());
    return found;
}

const std::string& Languages::Entry(const std::vector<std::string>& list, std::size_t index) {
    static const std::string empty;
    return index < list.size() ? list[index] : empty;
}

}  // namespace numbers
