/*
 * Picks a text field of lang by booster and returns a reference into it, valid only while lang
 * lives.
 */
#include "game/bonus/BoosterTitle.h"

#include "game/localization/Languages.h"

namespace numbers {

const std::string& BoosterTitle(BonusName name, const Languages& lang) {
    switch (name) {
        case BonusName::Tip:
            return lang.Tip;
        case BonusName::Bomb:
            return lang.Bomb;
        case BonusName::Clear:
            return lang.RemoveAll;
        case BonusName::Undo:
            return lang.Undo;
    }
    // Reached only by a value outside the four names.
    return lang.Tip;
}

}  // namespace numbers
