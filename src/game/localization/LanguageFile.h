#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/localization/Languages.h"

namespace numbers {

// One language file, read field by field: a field of the wrong kind costs that field alone, not
// every text of the file. Empty entries of a list picked from at random are dropped.
struct LanguageFileReading {
    std::optional<Languages> table;    // none when the text is not a JSON object
    std::string error;                 // why there is no table
    std::vector<std::string> refused;  // "Tip: not a string": left out, as if missing
};

LanguageFileReading ReadLanguageFile(std::string_view text);

// Fills what `table` lacks from `english`: an empty text, an absent or empty entry of a list read
// by index, a list picked from at random with no entry at all. A random-pick list that merely
// holds fewer entries keeps its own: an English line among Russian ones would read as a mistake.
// Returns what was filled, by name ("MovesOver", "Tutorial[7]", "Denial" for a whole list).
std::vector<std::string> TakeMissingTexts(Languages& table, const Languages& english);

// What `table` lacks for every text the game shows to be there, named as above.
std::vector<std::string> MissingTexts(const Languages& table);

}  // namespace numbers
