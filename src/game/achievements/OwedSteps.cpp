/*
 * Turns the list of owed boosters into one comma-separated text and back; both directions go
 * through ToString, so a written name can be matched again on reading.
 */
#include "game/achievements/OwedSteps.h"

#include <optional>
#include <string_view>

#include "engine/core/Log.h"

namespace numbers {

namespace {
std::optional<BonusName> NamedBooster(std::string_view name) {
    // A booster missing from this list is dropped on reading, even though WriteOwedSteps would
    // have stored its name.
    for (const BonusName booster :
         {BonusName::Tip, BonusName::Bomb, BonusName::Clear, BonusName::Undo}) {
        if (ToString(booster) == name) {
            return booster;
        }
    }
    return std::nullopt;
}
}  // namespace

std::vector<BonusName> ReadOwedSteps(const std::string& text) {
    std::vector<BonusName> boosters;
    bool unknown = false;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view name = rest.substr(0, comma);
        if (const auto booster = NamedBooster(name)) {
            boosters.push_back(*booster);
        } else {
            unknown = true;
        }
        // For "Bomb,Tip" the first pass leaves "Tip" and the second leaves nothing, which ends the
        // loop. Order and repeats are kept, so "Bomb,Bomb" owes two.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    if (unknown) {
        engine::Debug::LogWarning(
            "Stored \"AchievementOwed\" names a booster the game does not "
            "know; only the known ones are offered again");
    }
    return boosters;
}

std::string WriteOwedSteps(const std::vector<BonusName>& boosters) {
    std::string text;
    for (const BonusName booster : boosters) {
        if (!text.empty()) {
            text += ',';
        }
        text += ToString(booster);
    }
    return text;
}

}  // namespace numbers
