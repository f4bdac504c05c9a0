// The --prefs file goes through the launch exactly as the command line hands it over.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>
#include <variant>

#include "FuzzSupport.h"
#include "app/CommandLine.h"
#include "app/Launch.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    engine::Log::Global().SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so one folder serves all the inputs of the process.
    static const fuzzing::ScratchDir scratch;
    const std::filesystem::path file = scratch.Write("prefs.json", fuzzing::AsText(data, size));
    app::Options options;
    // The launch gets a data folder inside the scratch folder, so that it does not fall back on
    // the player's own one.
    options.dataDir = (scratch.path() / "data").string();
    options.prefs = file.string();
    std::string error;
    const auto settings = app::PrepareLaunch(options, error);
    // Result and error must exclude each other: no settings means a reason, settings mean an empty
    // error.
    if (!settings && error.empty()) {
        fuzzing::Fail("a refused prefs file gives no reason");
    }
    if (settings && !error.empty()) {
        fuzzing::Fail("an accepted prefs file left an error: " + error);
    }
    if (!settings) {
        return 0;
    }
    // Every key that goes into the store holds exactly what the file says.
    const auto json = nlohmann::ordered_json::parse(fuzzing::AsText(data, size), nullptr, false);
    for (const auto& [key, value] : settings->prefs) {
        const auto it = json.find(key);
        // find gives end() on anything but an object too, so a key stored from such a file is
        // caught here.
        if (it == json.end()) {
            fuzzing::Fail("a stored key the file does not hold: " + key);
        }
        if (const int* number = std::get_if<int>(&value)) {
            // The parser keeps a non-negative whole number as unsigned and a negative one as
            // signed, so each is compared in its own type. Without the test for >= 0, a stored -1
            // would cast to 18446744073709551615 and pass for a file that holds that number.
            const bool same = it->is_number_unsigned()
                                  ? *number >= 0 && it->get<std::uint64_t>() ==
                                                        static_cast<std::uint64_t>(*number)
                                  : it->is_number_integer() && it->get<std::int64_t>() == *number;
            if (!same) {
                fuzzing::Fail("key " + key + " holds " + std::to_string(*number) +
                              ", the file says " + it->dump());
            }
        } else if (!it->is_string() || it->get<std::string>() != std::get<std::string>(value)) {
            fuzzing::Fail("key " + key + " does not hold the file's text");
        }
    }
    return 0;
}
