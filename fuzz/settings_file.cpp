// The data folder's settings.json as the game reads it at every start: over the shipped file,
// then into the test ad network's configuration, which quotes bad values in its warnings.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzSupport.h"
#include "backends/desktop/TestAdNetworkConfig.h"
#include "engine/core/Log.h"
#include "engine/io/JsonDepth.h"
#include "engine/io/Settings.h"

namespace {

std::filesystem::path Shipped() {
    return std::filesystem::path(NUMBERS_ASSETS_DIR) / "config" / "settings.json";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    engine::Log::Global().SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::ScratchDir scratch;
    static const engine::Settings shipped = engine::Settings::Load(Shipped(), {});
    const std::string_view text = fuzzing::AsText(data, size);
    const std::filesystem::path file = scratch.Write("settings.json", text);

    engine::LogCapture log;
    const engine::Settings settings = engine::Settings::Load(Shipped(), file);
    std::string why;
    const nlohmann::json parsed =
        size <= engine::Settings::kMaxFileBytes
            ? engine::ParseJsonWithin(text, engine::Settings::kMaxDepth, why)
            : nlohmann::json(nlohmann::json::value_t::discarded);
    const bool accepted = !parsed.is_discarded() && parsed.is_object();
    if (accepted != (log.Count(engine::LogLevel::Error) == 0)) {
        fuzzing::Fail(accepted ? "an accepted file logged an error" : "a refusal was not logged");
    }
    // Refused, the shipped settings stand whole; accepted, each key of the file replaces the
    // shipped one and every other stays.
    nlohmann::json expected = shipped.Values();
    if (accepted) {
        for (const auto& item : parsed.items()) {
            expected[item.key()] = item.value();
        }
    }
    if (settings.Values() != expected) {
        fuzzing::Fail("the settings are not the shipped ones overridden by the file");
    }
    for (const auto& item : settings.Values().items()) {
        (void)settings.String(item.key());
        (void)settings.Number(item.key());
        (void)settings.Bool(item.key());
    }
    (void)backends::TestAdNetworkConfig::FromJson(settings.Object("testAds"));
    for (const engine::LogLine& line : log.Lines()) {
        if (line.text.find('\n') != std::string::npos ||
            line.text.find('\x1b') != std::string::npos) {
            fuzzing::Fail("a log line holds a control character: " + line.text);
        }
    }
    return 0;
}
