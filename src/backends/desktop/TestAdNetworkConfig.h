#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace backends {

enum class TestAdKind { Interstitial, Rewarded, Banner };

// "interstitial", "rewarded" or "banner": the key of the kind in the settings.
std::string_view TestAdKindName(TestAdKind kind);

// How the test network serves one kind of ad.
struct TestAdUnitConfig {
    bool fill = true;          // whether a load finds an ad
    double loadLatency = 1.0;  // real seconds from a load to its answer
    int failureCode = 204;     // the error code of a load that finds none
    double revenue = 0.0;      // USD per impression
    std::string networkName = "TestNetwork";
    std::string adUnitId;
};

// The settings of the built-in test ad network. Every time is in real seconds, so a game that
// slows or stops its own clock still sees ads come and go.
struct TestAdNetworkConfig {
    double startDelay = 0.5;
    double closeCountdown = 5.0;  // until a full-screen ad can be closed
    double bannerRefresh = 30.0;  // a new banner impression this often while it shows
    TestAdUnitConfig interstitial{true, 1.0, 204, 0.004, "TestNetwork", "test-interstitial"};
    TestAdUnitConfig rewarded{true, 1.0, 204, 0.012, "TestNetwork", "test-rewarded"};
    TestAdUnitConfig banner{true, 1.0, 204, 0.0004, "TestNetwork", "test-banner"};

    TestAdUnitConfig& Unit(TestAdKind kind);
    const TestAdUnitConfig& Unit(TestAdKind kind) const;

    // Reads an object of the settings' `testAds` form:
    //   {"startDelay": 0.5, "closeAfter": 5, "bannerRefresh": 30,
    //    "interstitial": {"fill": true, "latency": 1, "errorCode": 204, "revenue": 0.004,
    //                     "network": "TestNetwork", "adUnitId": "test-interstitial"},
    //    "rewarded": {...}, "banner": {...}}
    // Every time is 0 to 3600 seconds (the banner's refresh above 0). A missing key keeps its
    // default; a bad value or an unknown key is logged as a warning and changes nothing.
    static TestAdNetworkConfig FromJson(const nlohmann::json& settings);
};

}  // namespace backends
