// The --prefs file goes through the launch exactly as the command line hands it over.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/CommandLine.h"
#include "app/Launch.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    engine::Log::Global().SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::ScratchDir scratch;
    const std::filesystem::path file = scratch.Write("prefs.json", fuzzing::AsText(data, size));
    app::Options options;
    options.dataDir = (scratch.path() / "data").string();
    options.prefs = file.string();
    std::string error;
    const auto settings = app::PrepareLaunch(options, error);
    if (!settings && error.empty()) {
        fuzzing::Fail("a refused prefs file gives no reason");
    }
    if (settings && !error.empty()) {
        fuzzing::Fail("an accepted prefs file left an error: " + error);
    }
    return 0;
}
