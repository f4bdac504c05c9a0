#pragma once

#include <tuple>
#include <vector>

#include "engine/io/Json.h"
#include "game/bonus/BonusName.h"

namespace numbers {

// One day of the daily reward: how many of which booster.
struct DayRWData {
    int Count = 0;
    BonusName NameBonus = BonusName::Tip;

    static constexpr auto JsonFields() {
        return std::tuple{engine::JsonField("Count", &DayRWData::Count),
                          engine::JsonField("NameBonus", &DayRWData::NameBonus)};
    }
    bool operator==(const DayRWData&) const = default;
};

// The daily-reward table, one entry per consecutive day.
struct DailyRWSO {
    std::vector<DayRWData> dayRW;

    const std::vector<DayRWData>& DayRw() const { return dayRW; }

    static constexpr auto JsonFields() {
        return std::tuple{engine::JsonField("dayRW", &DailyRWSO::dayRW)};
    }
};

}  // namespace numbers
