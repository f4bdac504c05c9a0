/*
 * Fills an impression record from an ad unit's settings and builds the creative identifier from
 * the kind's name and the caller's serial, so no counter is kept here.
 */
#include "backends/desktop/TestAdImpression.h"

#include <string>

namespace backends {

namespace {

engine::ImpressionData::AdKind KindOf(TestAdKind kind) {
    switch (kind) {
        case TestAdKind::Interstitial:
            return engine::ImpressionData::AdKind::Interstitial;
        case TestAdKind::Rewarded:
            return engine::ImpressionData::AdKind::Rewarded;
        case TestAdKind::Banner:
            return engine::ImpressionData::AdKind::Banner;
    }
    // Reached only by a value outside the three enumerators above; without a default case,
    // compilers can warn when a new kind is not handled.
    return engine::ImpressionData::AdKind::None;
}

}  // namespace

engine::ImpressionData TestAdImpression(TestAdKind kind, const TestAdUnitConfig& unit, int serial) {
    engine::ImpressionData data;
    data.adUnitIdentifier = unit.adUnitId;
    data.adKind = KindOf(kind);
    data.networkName = unit.networkName;
    data.creativeIdentifier =
        "test-" + std::string(TestAdKindName(kind)) + "-" + std::to_string(serial);
    data.revenue = unit.revenue;
    return data;
}

}  // namespace backends
