#pragma once

#include <string>
#include <vector>

#include "game/bonus/BonusName.h"

namespace numbers {

// The boosters of achievement steps the player has been offered and not yet answered, as the
// store keeps them: their names, comma-separated ("Bomb,Tip"). A name the game does not know is
// left out, with one warning for the whole text.
std::vector<BonusName> ReadOwedSteps(const std::string& text);
std::string WriteOwedSteps(const std::vector<BonusName>& boosters);

}  // namespace numbers
