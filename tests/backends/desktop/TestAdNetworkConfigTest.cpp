/*
 * Checks how the test ad network's settings are read from JSON. Parsing starts from the defaults
 * and overrides them key by key; a value of the wrong type or out of range, or an unknown key,
 * leaves the defaults as they are and logs one warning naming its path. Two comparison helpers
 * check whole configurations, so a change in an unrelated field is noticed too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/desktop/TestAdNetworkConfig.h"
#include "engine/core/Log.h"

namespace {

using backends::TestAdKind;
using backends::TestAdNetworkConfig;
using nlohmann::json;

// Compares each field exactly, doubles included, which works because the values are copied and not
// computed. A field added to the struct has to be added here, or the tests below will not see it
// change.
bool SameUnit(const backends::TestAdUnitConfig& a, const backends::TestAdUnitConfig& b) {
    return a.fill == b.fill && a.loadLatency == b.loadLatency && a.failureCode == b.failureCode &&
           a.revenue == b.revenue && a.networkName == b.networkName && a.adUnitId == b.adUnitId;
}

// Covers the three timings and all three ad units; the same care is needed when a field is added.
bool SameConfig(const TestAdNetworkConfig& a, const TestAdNetworkConfig& b) {
    return a.startDelay == b.startDelay && a.closeCountdown == b.closeCountdown &&
           a.bannerRefresh == b.bannerRefresh && SameUnit(a.interstitial, b.interstitial) &&
           SameUnit(a.rewarded, b.rewarded) && SameUnit(a.banner, b.banner);
}

TEST(TestAdNetworkConfig, EveryKeyIsReadAndMissingOnesKeepTheirDefaults) {
    engine::LogCapture logs;
    // The JSON keys differ from the field names in places: closeAfter fills closeCountdown,
    // latency fills loadLatency and errorCode fills failureCode. The rewarded unit is left out,
    // and the banner gives just one key.
    const TestAdNetworkConfig config = TestAdNetworkConfig::FromJson(json::parse(R"({
        "startDelay": 0, "closeAfter": 2.5, "bannerRefresh": 45,
        "interstitial": {"fill": false, "latency": 3, "errorCode": 500, "revenue": 0.01,
                         "network": "GoogleAds", "adUnitId": "inter-1"},
        "banner": {"revenue": 0}
    })"));
    EXPECT_EQ(config.startDelay, 0.0);
    // 3600 itself is accepted, so the upper limit is inclusive; a whole number is also fine where
    // the field is a double.
    EXPECT_EQ(TestAdNetworkConfig::FromJson(json{{"startDelay", 3600}}).startDelay, 3600.0);
    EXPECT_EQ(config.closeCountdown, 2.5);
    EXPECT_EQ(config.bannerRefresh, 45.0);
    EXPECT_TRUE(SameUnit(config.interstitial, {false, 3.0, 500, 0.01, "GoogleAds", "inter-1"}));
    const TestAdNetworkConfig defaults;
    EXPECT_TRUE(SameUnit(config.rewarded, defaults.rewarded));
    backends::TestAdUnitConfig banner = defaults.banner;
    // A revenue of 0 is a real setting and must not be taken for a missing one.
    banner.revenue = 0.0;
    EXPECT_TRUE(SameUnit(config.banner, banner));
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 0U);

    // Plausible defaults: the rewarded ad pays most, the banner least.
    EXPECT_GT(defaults.rewarded.revenue, defaults.interstitial.revenue);
    EXPECT_GT(defaults.interstitial.revenue, defaults.banner.revenue);
    EXPECT_EQ(defaults.closeCountdown, 5.0);
    // A null document, meaning no settings were given, is treated like an empty object.
    EXPECT_TRUE(SameConfig(TestAdNetworkConfig::FromJson(json()), defaults));
    EXPECT_TRUE(SameConfig(TestAdNetworkConfig::FromJson(json::object()), defaults));
}

TEST(TestAdNetworkConfig, ABadValueIsLoggedAndChangesNothing) {
    struct Case {
        std::string settings;
        // Matched as part of the warning's text, so an entry may stop before the end of the
        // message.
        std::string logged;
    };
    // Each entry has one fault. Several sit just past a limit: 3600.5 is over the 3600 maximum,
    // and a refresh of 0 is refused although a start delay of 0 is fine. 99999999999 is a whole
    // number but does not fit in 32 bits, and startdelay shows that keys are case-sensitive.
    const std::vector<Case> cases = {
        {R"([1, 2])", "testAds should be an object"},
        {R"({"startDelay": -1})",
         "testAds.startDelay should be a number of seconds from 0 to 3600"},
        // A wait that never ends would keep the game on its start-up screen for good.
        {R"({"startDelay": 1e300})", "testAds.startDelay should be a number of seconds from 0"},
        {R"({"closeAfter": "5"})", "testAds.closeAfter should be a number"},
        {R"({"closeAfter": 3600.5})", "testAds.closeAfter should be a number of seconds from 0"},
        {R"({"bannerRefresh": 0})", "testAds.bannerRefresh should be a number of seconds above 0"},
        {R"({"bannerRefresh": 1e300})", "testAds.bannerRefresh should be a number of seconds"},
        {R"({"rewarded": {"latency": 1e9}})", "testAds.rewarded.latency should be a number of"},
        {R"({"rewarded": true})", "testAds.rewarded should be an object"},
        {R"({"interstitial": {"fill": "nofill"}})", "testAds.interstitial.fill should be true or"},
        {R"({"banner": {"latency": null}})", "testAds.banner.latency should be a number"},
        {R"({"rewarded": {"errorCode": 2.5}})", "testAds.rewarded.errorCode should be a whole"},
        {R"({"rewarded": {"errorCode": 99999999999}})", "testAds.rewarded.errorCode should be"},
        {R"({"banner": {"revenue": -0.5}})", "testAds.banner.revenue should be an amount"},
        {R"({"banner": {"network": ""}})", "testAds.banner.network should be a name"},
        {R"({"interstitial": {"adUnitId": 7}})", "testAds.interstitial.adUnitId should be a name"},
        {R"({"startdelay": 1})", "unknown key testAds.startdelay"},
        {R"({"banner": {"fil": false}})", "unknown key testAds.banner.fil"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // A new capture for each case, so the count of one below belongs to this case alone.
        engine::LogCapture logs;
        const TestAdNetworkConfig config = TestAdNetworkConfig::FromJson(json::parse(c.settings));
        // The whole configuration must equal the defaults, so a bad value cannot spoil its
        // neighbours either.
        EXPECT_TRUE(SameConfig(config, TestAdNetworkConfig{}));
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, c.logged));
        EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 1U);
    }
}

TEST(TestAdNetworkConfig, ALoggedValueStaysOneShortLine) {
    engine::LogCapture logs;
    TestAdNetworkConfig::FromJson(
        json{{"banner", {{"fill", std::string(5000, 'x') + "\nforged line"}}}});
    // Asserted, because the checks after it index the first line.
    ASSERT_EQ(logs.Lines().size(), 1U);
    EXPECT_LT(logs.Lines()[0].text.size(), 200U);
    EXPECT_EQ(logs.Lines()[0].text.find('\n'), std::string::npos);
}

}  // namespace
