#pragma once

#include <string>

#include "game/bonus/BonusName.h"

namespace numbers {

struct Languages;

// A booster's name as the player reads it, in the language given ("Hint" for the Tip).
const std::string& BoosterTitle(BonusName name, const Languages& lang);

}  // namespace numbers
