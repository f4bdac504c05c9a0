#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesktopRun.h"
#include "app/DesktopServices.h"
#include "app/Launch.h"
#include "app/LineReader.h"
#include "app/QuitSignals.h"
#include "app/SolveCommand.h"
#include "app/automation/AutomationProtocol.h"
#include "app/bot/SoakBot.h"
#include "app/levels/MeasureLevels.h"
#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/io/KeyValueStore.h"
#include "scenes/GameScene.h"

namespace {

// --headless: commands from the script (or standard input), replies on standard output. The
// log goes to standard error so the replies stay clean.
int RunHeadless(const app::Options& options, const app::LaunchSettings& settings) {
    const bool fromStdin = !options.script || *options.script == "-";
    app::LineReader in = fromStdin ? app::LineReader() : app::LineReader(*options.script);
    if (!in.valid()) {
        std::fprintf(stderr, "numbers: cannot read the script %s\n", options.script->c_str());
        return 2;
    }
    app::DesktopServices services(settings);
    backends::HeadlessEngine host(settings.config, settings.analyticsFile, services.ForHeadless());
    app::StartGame(host.engine(), settings);
    // A script starts on the game scene: the start-up scene gives way to it as soon as the ad
    // network has started (about half a second), in frames that count like any others.
    constexpr int kStartUpFrames = 120 * 30;
    for (int frame = 0; frame < kStartUpFrames &&
                        host.engine().scenes().activeSceneIndex() != scenes::GameScene::kBuildIndex;
         ++frame) {
        host.Step();
    }
    host.Step();
    app::AutomationProtocol protocol(
        host, app::OffscreenScreenshots(host.engine(), settings, options.width, options.height),
        settings.dataDir);
    while (const auto line = in.Next()) {
        if (line->tooLong) {
            std::cout << app::AutomationProtocol::ErrorReply("line longer than " +
                                                             std::to_string(in.maxLine()) +
                                                             " bytes; skipped to its end")
                      << '\n'
                      << std::flush;
            continue;
        }
        if (line->text.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        std::cout << protocol.Handle(line->text) << '\n' << std::flush;
        if (protocol.finished()) {
            return EXIT_SUCCESS;
        }
    }
    host.engine().Quit();  // the end of the script (or a quit signal) is a normal end: it saves
    return EXIT_SUCCESS;
}

// A launch that cannot go on: one line on standard error, and in a window run a dialog box as
// well, since a game started from a menu has no terminal to read.
int FailLaunch(const std::string& message, bool inWindow) {
    std::fprintf(stderr, "numbers: %s\n", message.c_str());
    if (inWindow) {
        app::ShowLaunchFailure(message);
    }
    return 2;
}

int Run(const app::Options& options, const app::LaunchSettings& settings) {
    if (options.headless && options.bot) {
        app::bot::SoakOptions soak;
        soak.moves = options.moves.value_or(soak.moves);
        soak.seed = options.seed.value_or(soak.seed);
        return app::bot::SoakBot(settings, soak).Run();
    }
    if (options.headless) {
        return RunHeadless(options, settings);
    }
    if (options.screenshot) {
        return app::RunScreenshot(options, settings);
    }
    return app::RunWindow(options, settings);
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
    if (options.version) {
        std::puts(app::VersionText().c_str());
        return EXIT_SUCCESS;
    }
    // Reads a board and nothing of the player's: no data folder, no assets.
    if (options.solve) {
        return app::RunSolve({*options.solve, options.timeLimit}, std::cin, std::cout, std::cerr);
    }
    if (options.measureLevels) {
        return app::RunMeasureLevels(*options.measureLevels, std::cout, std::cerr);
    }
    std::string error;
    const auto settings = app::PrepareLaunch(options, error);
    if (!settings) {
        std::fprintf(stderr, "numbers: %s\n", error.c_str());
        return 2;
    }
    const bool inWindow = !options.headless && !options.screenshot;
    // Held to the end of the process, across every engine made in it (the soak bot makes many).
    const auto folderLock = app::ClaimDataFolder(settings->dataDir, error);
    if (!folderLock) {
        return FailLaunch(error, inWindow);
    }
    if (options.seed) {
        engine::RandomSource::Global().Seed(*options.seed);
    }
    app::InstallQuitSignals();
    try {
        return Run(options, *settings);
    } catch (const engine::StoreBusyError& e) {
        return FailLaunch(
            std::string(e.what()) + "; close the program that holds it and start the game again",
            inWindow);
    }
}
