#pragma once

#include "backends/desktop/TestAdNetworkConfig.h"
#include "engine/platform/IMediationSdk.h"

namespace backends {

// The impression data of the `serial`-th creative of a kind: "test-interstitial-3", say.
engine::ImpressionData TestAdImpression(TestAdKind kind, const TestAdUnitConfig& unit, int serial);

}  // namespace backends
