/*
 * Turns a JSON settings object into the test network's configuration, starting from the defaults
 * and overwriting one field at a time. Each typed read of SettingsReader looks up a key, checks
 * the type and range, and then either writes the value or warns and leaves the field alone, so a
 * bad entry costs only itself. FromJson reads the shared times first, then passes the nested
 * object of each ad kind to ReadUnit. The names from TestAdKindName double as JSON keys, so
 * changing one changes the settings format.
 */
#include "backends/desktop/TestAdNetworkConfig.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace backends {

namespace {

// FromJson walks this list, so a new kind has to be added here as well as to the switches below
// before its settings are read.
constexpr std::array kKinds{TestAdKind::Interstitial, TestAdKind::Rewarded, TestAdKind::Banner};
// An hour is far beyond any test: a longer time is a typo, and one of 1e300 seconds would never
// come (a start-up, a load or a countdown that never ends).
constexpr int kLongestSeconds = 3600;

// Reads the members of one settings object, warning once for each value it cannot take.
class SettingsReader {
  public:
    // Keeps a reference to the object, which must outlive the reader; the path is the reader's own
    // copy.
    SettingsReader(const nlohmann::json& object, std::string path)
        : object_(object), path_(std::move(path)) {}

    void Seconds(std::string_view key, double& value, bool zeroAllowed) {
        const nlohmann::json* node = Find(key);
        if (node == nullptr) {
            return;
        }
        // The type test comes first because get<double> throws on a value that is not a number.
        // Writing !(x >= 0) instead of x < 0 also turns away NaN, for which every comparison is
        // false. With the limit of 3600, 3600 passes and 3600.5 is refused; 0 passes only with
        // zeroAllowed.
        if (!node->is_number() || !(node->get<double>() >= 0.0) ||
            node->get<double>() > static_cast<double>(kLongestSeconds) ||
            (!zeroAllowed && node->get<double>() == 0.0)) {
            const std::string longest = std::to_string(kLongestSeconds);
            Reject(key, *node,
                   zeroAllowed ? "a number of seconds from 0 to " + longest
                               : "a number of seconds above 0, at most " + longest,
                   std::to_string(value));
            return;
        }
        value = node->get<double>();
    }

    void Revenue(std::string_view key, double& value) {
        const nlohmann::json* node = Find(key);
        if (node == nullptr) {
            return;
        }
        // Zero is fine and there is no upper limit. A whole number such as 1 is read as 1.0.
        if (!node->is_number() || node->get<double>() < 0.0) {
            Reject(key, *node, "an amount of USD, 0 or more", std::to_string(value));
            return;
        }
        value = node->get<double>();
    }

    void Flag(std::string_view key, bool& value) {
        const nlohmann::json* node = Find(key);
        if (node == nullptr) {
            return;
        }
        // Strict about the type: 1, 0 and "true" are refused, not converted.
        if (!node->is_boolean()) {
            Reject(key, *node, "true or false", value ? "true" : "false");
            return;
        }
        value = node->get<bool>();
    }

    void Code(std::string_view key, int& value) {
        const nlohmann::json* node = Find(key);
        if (node == nullptr) {
            return;
        }
        // The library keeps signed and unsigned integers apart, so each is compared in its own
        // type. Read as signed, 18446744073709551615 would turn into -1 and pass; compared as
        // unsigned, it is above 2147483647 and refused. 204 and -5 fit, while 204.0 is a
        // floating-point value and is refused.
        const bool fits = node->is_number_integer() &&
                          (node->is_number_unsigned()
                               ? node->get<std::uint64_t>() <=
                                     static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                               : node->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                     node->get<std::int64_t>() <= std::numeric_limits<int>::max());
        if (!fits) {
            Reject(key, *node, "a whole number", std::to_string(value));
            return;
        }
        value = static_cast<int>(node->get<std::int64_t>());
    }

    void Name(std::string_view key, std::string& value) {
        const nlohmann::json* node = Find(key);
        if (node == nullptr) {
            return;
        }
        // The type test guards get_ref, which throws when the value is not a string.
        if (!node->is_string() || node->get_ref<const std::string&>().empty()) {
            Reject(key, *node, "a name that is not empty", "\"" + value + "\"");
            return;
        }
        value = node->get<std::string>();
    }

    // Null means either a missing key or a value of the wrong type, and only the second is warned
    // about. The caller skips both, so the defaults stay.
    const nlohmann::json* Object(std::string_view key) {
        const nlohmann::json* node = Find(key);
        if (node != nullptr && !node->is_object()) {
            Reject(key, *node, "an object", "the defaults");
            return nullptr;
        }
        return node;
    }

    // Warns of every member no reader asked for: most likely a misspelt key.
    template <std::size_t N>
    void WarnOfUnknownKeys(const std::array<std::string_view, N>& known) const {
        // Keys are compared exactly, so "Fill" is reported even though "fill" is known.
        for (const auto& item : object_.items()) {
            bool isKnown = false;
            for (const std::string_view k : known) {
                isKnown = isKnown || item.key() == k;
            }
            if (!isKnown) {
                engine::Debug::LogWarning("Test ads settings: unknown key " + Path(item.key()) +
                                          " is ignored");
            }
        }
    }

    // Nested readers get their path from here, so a warning names the full place: "testAds" gives
    // "testAds.rewarded", and that gives "testAds.rewarded.fill".
    std::string Path(std::string_view key) const { return path_ + "." + std::string(key); }

  private:
    // The pointer leads into the settings object and copies nothing. An explicit null in the JSON
    // counts as found, so it is rejected with a warning, while a missing key is passed over in
    // silence.
    const nlohmann::json* Find(std::string_view key) const {
        const auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }

    void Reject(std::string_view key, const nlohmann::json& node, const std::string& expected,
                const std::string& kept) const {
        // A dump of a hostile value could be huge or hold line breaks; the log line stays short.
        std::string shown = node.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
        // The dump is escaped to ASCII, so a cut at 40 bytes cannot split a multi-byte character,
        // and its replace handler keeps invalid UTF-8 from throwing. A long value is logged as 40
        // characters and three dots.
        constexpr std::size_t kShownLimit = 40;
        if (shown.size() > kShownLimit) {
            shown = shown.substr(0, kShownLimit) + "...";
        }
        engine::Debug::LogWarning("Test ads settings: " + Path(key) + " should be " + expected +
                                  ", not " + shown + "; keeping " + kept);
    }

    const nlohmann::json& object_;
    std::string path_;
};

// unit arrives holding its defaults, and the reads below overwrite only what is valid. Two keys
// differ from their fields: "latency" fills loadLatency and "errorCode" fills failureCode.
void ReadUnit(const nlohmann::json& object, const std::string& path, TestAdUnitConfig& unit) {
    SettingsReader reader(object, path);
    reader.Flag("fill", unit.fill);
    reader.Seconds("latency", unit.loadLatency, true);
    reader.Code("errorCode", unit.failureCode);
    reader.Revenue("revenue", unit.revenue);
    reader.Name("network", unit.networkName);
    reader.Name("adUnitId", unit.adUnitId);
    // Must name the same keys as the reads above, or a key that was just read would also be
    // reported as ignored.
    reader.WarnOfUnknownKeys(std::array<std::string_view, 6>{"fill", "latency", "errorCode",
                                                             "revenue", "network", "adUnitId"});
}

// One switch for the const and the mutable look-up.
template <class Config>
auto& UnitOf(Config& config, TestAdKind kind) {
    switch (kind) {
        case TestAdKind::Interstitial:
            return config.interstitial;
        case TestAdKind::Rewarded:
            return config.rewarded;
        case TestAdKind::Banner:
            return config.banner;
    }
    // Only a value outside the enum gets here; the caller still receives a valid reference.
    return config.banner;
}

}  // namespace

std::string_view TestAdKindName(TestAdKind kind) {
    switch (kind) {
        case TestAdKind::Interstitial:
            return "interstitial";
        case TestAdKind::Rewarded:
            return "rewarded";
        case TestAdKind::Banner:
            return "banner";
    }
    return "banner";
}

TestAdUnitConfig& TestAdNetworkConfig::Unit(TestAdKind kind) {
    return UnitOf(*this, kind);
}

const TestAdUnitConfig& TestAdNetworkConfig::Unit(TestAdKind kind) const {
    return UnitOf(*this, kind);
}

TestAdNetworkConfig TestAdNetworkConfig::FromJson(const nlohmann::json& settings) {
    TestAdNetworkConfig config;
    // No settings at all is a normal case and passes without a warning, unlike a value of the
    // wrong type below.
    if (settings.is_null()) {
        return config;
    }
    if (!settings.is_object()) {
        engine::Debug::LogWarning(
            "Test ads settings: testAds should be an object; using the "
            "defaults");
        return config;
    }
    SettingsReader reader(settings, "testAds");
    reader.Seconds("startDelay", config.startDelay, true);
    reader.Seconds("closeAfter", config.closeCountdown, true);
    // Zero would be a new impression every frame.
    reader.Seconds("bannerRefresh", config.bannerRefresh, false);
    // Unit returns a reference into config, so ReadUnit writes straight into the result.
    for (const TestAdKind kind : kKinds) {
        if (const nlohmann::json* unit = reader.Object(TestAdKindName(kind))) {
            ReadUnit(*unit, reader.Path(TestAdKindName(kind)), config.Unit(kind));
        }
    }
    // Covers the three times and the three kind names. It has to grow with any new key read above.
    reader.WarnOfUnknownKeys(std::array<std::string_view, 6>{
        "startDelay", "closeAfter", "bannerRefresh", "interstitial", "rewarded", "banner"});
    return config;
}

}  // namespace backends
