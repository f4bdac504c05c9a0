/*
 * Defines a bit set of event destinations and the operators to combine and test it, since a scoped
 * enum has none of its own.
 */
#pragma once

#include <cstdint>

namespace Morvane::Environment::Events {

// The analytics back-ends an event goes to, one bit each.
enum class EventsServiceType : std::int32_t {
    None = 0,
    GameAnalytics = 1 << 0,
    Attribution = 1 << 1,
    AdNetwork = 1 << 2,
    // Sets bits 0 to 30, so it also matches any flag added later below the sign bit.
    Everything = 0x7FFFFFFF,
};

constexpr EventsServiceType operator|(EventsServiceType a, EventsServiceType b) {
    return static_cast<EventsServiceType>(static_cast<std::int32_t>(a) |
                                          static_cast<std::int32_t>(b));
}

constexpr EventsServiceType operator&(EventsServiceType a, EventsServiceType b) {
    return static_cast<EventsServiceType>(static_cast<std::int32_t>(a) &
                                          static_cast<std::int32_t>(b));
}

// True when at least one flag is shared. With GameAnalytics | AdNetwork (5), asking for
// Attribution (2) gives 5 & 2 = 0, so false; asking for None is false for every set.
constexpr bool HasAny(EventsServiceType set, EventsServiceType flags) {
    return (set & flags) != EventsServiceType::None;
}

}  // namespace Morvane::Environment::Events
