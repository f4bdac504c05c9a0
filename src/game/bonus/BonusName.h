#pragma once

#include <string_view>

namespace numbers {

// The four boosters; the value is also the booster's place in the inventory, and the name is
// part of stored keys and ad place names.
enum class BonusName { Tip = 0, Bomb = 1, Clear = 2, Undo = 3 };

constexpr std::string_view ToString(BonusName name) {
    switch (name) {
        case BonusName::Tip:
            return "Tip";
        case BonusName::Bomb:
            return "Bomb";
        case BonusName::Clear:
            return "Clear";
        case BonusName::Undo:
            return "Undo";
    }
    return "Tip";
}

}  // namespace numbers
