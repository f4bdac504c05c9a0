#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/DataDirectory.h"
#include "game/scriptables/StaticData.h"

namespace {

std::filesystem::path AssetsDir(const app::Options& options) {
    if (options.assetsDir) {
        return *options.assetsDir;
    }
    return NUMBERS_ASSETS_DIR;
}

}  // namespace

int main(int argc, char** argv) {
    const app::ParseResult parsed =
        app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "numbers: %s\n%s", parsed.error.c_str(), app::UsageText().c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return EXIT_SUCCESS;
    }
    if (options.seed) {
        engine::RandomSource::Global().Seed(*options.seed);
    }

    const engine::DataDirectory data = engine::DataDirectory::Resolve(
        options.dataDir ? std::filesystem::path(*options.dataDir) : std::filesystem::path());
    engine::EngineConfig config;
    config.assetsDir = AssetsDir(options);
    config.storePath = data.StorePath();
    config.language = engine::Application::LanguageFromEnvironment();

    // The window and the board arrive later; until then the engine runs headless with the real
    // store and the shipped assets, and quits the normal way (which saves).
    backends::HeadlessEngine host(config, data.File("analytics.jsonl"));
    const auto sounds = numbers::StaticData::GetAudio();
    const auto daily = numbers::StaticData::GetDaily();
    host.StepFrames(options.frames);
    host.engine().Quit();

    std::printf("Numbers: %d frames ran; sounds %s; %zu daily rewards; progress in %s\n",
                options.frames, sounds ? "ready" : "missing",
                daily ? daily->DayRw().size() : std::size_t{0}, data.path().c_str());
    return sounds && daily ? EXIT_SUCCESS : EXIT_FAILURE;
}
