/*
 * Runs the game on SDL, either in a window until it is closed or offscreen for a set number of
 * frames that end in a picture. Both runs build a platform, clock, haptics, analytics and
 * services, gather them in an engine::Backend and start the game on an Engine made from it. The
 * window run follows real time and keeps the window's place in the store; the screenshot run moves
 * its own clock by hand. The backend holds plain pointers to locals, so those are declared before
 * the engine and outlive it. OffscreenScreenshots lends the same drawing to an engine that is
 * already running.
 */
#include "app/DesktopRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/DesktopServices.h"
#include "app/DesktopWindowPlace.h"
#include "app/QuitSignals.h"
#include "app/SafeOutputFile.h"
#include "backends/desktop/FileAnalytics.h"
#include "backends/desktop/NudgingHaptics.h"
#include "backends/desktop/RecordingHaptics.h"
#include "backends/sdl/PictureFile.h"
#include "backends/sdl/SdlMessageBox.h"
#include "backends/sdl/SdlPlatform.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Clocks.h"
#include "game/data/PrefsController.h"
#include "scenes/GameScene.h"

namespace app {

namespace {

backends::sdl::SdlOptions PlatformOptions(const LaunchSettings& settings, bool offscreen) {
    backends::sdl::SdlOptions options;
    options.offscreen = offscreen;
    // Offscreen there is no sound; RunScreenshot accordingly gives its backend a null audio
    // pointer.
    options.audio = !offscreen;
    options.spritesDir = settings.config.assetsDir / "sprites";
    options.width = settings.config.screenWidth;
    options.height = settings.config.screenHeight;
    return options;
}

// The engine's screen is the window's logical screen, which takes the window's shape.
void FollowWindow(const backends::sdl::SdlPlatform& platform, engine::Screen& screen) {
    const engine::Vec2 size = platform.logicalSize();
    screen.width = static_cast<int>(size.x);
    screen.height = static_cast<int>(size.y);
}

// A window dragged or resized sends its events many times a second; its place is kept once it
// has rested this long.
constexpr std::chrono::milliseconds kPlaceSettles{500};

// The window where the player left it last time, if that is still on a screen.
backends::sdl::ScreenBox ShowAtStoredPlace(backends::sdl::SdlPlatform& platform,
                                           engine::Engine& engine) {
    // The store belongs to the engine, so this can run only once the engine exists. The screens of
    // today and the smallest window size are passed along to judge a place stored earlier.
    const StoredPlace stored =
        RestoreWindowPlace(engine.store(), platform.DisplayAreas(), platform.minimumWindowWidth(),
                           platform.minimumWindowHeight());
    if (!stored.problem.empty()) {
        engine::Debug::Log(stored.problem + "; the window opens at its usual size and place");
    }
    // An empty place is passed on as it is, and the window then opens at its usual one. The screen
    // size is read after this call because showing the window can change its shape.
    platform.ShowWindow(stored.place);
    FollowWindow(platform, engine.screen());
    if (stored.place) {
        return stored.place->box;
    }
    // No stored place was used, so the window is asked where it actually opened. The box returned
    // is what WindowPlaceMemory starts from.
    return platform.Window().value_or(backends::sdl::WindowState{}).box;
}

}  // namespace

int RunWindow(const Options& options, const LaunchSettings& settings) {
    std::string error;
    auto platform = backends::sdl::SdlPlatform::Create(PlatformOptions(settings, false), &error);
    if (!platform) {
        std::fprintf(stderr, "numbers: cannot open a window: %s\n", error.c_str());
        return EXIT_FAILURE;
    }
    engine::SteadyClock clock;
    // Only a window nudges the board: offscreen pictures and headless runs keep still.
    backends::NudgingHaptics haptics(scenes::GameScene::kBoardName);
    backends::FileAnalytics analytics(settings.analyticsFile);
    DesktopServices services(settings);
    // Plain pointers: the platform, clock, haptics and analytics above must stay alive as long as
    // the engine. Locals are destroyed in reverse order, so the engine goes first.
    engine::Backend backend{&clock,   &platform->input(), &platform->renderer(), platform->audio(),
                            &haptics, &analytics};
    services.Lend(backend);
    engine::EngineConfig config = settings.config;
    const engine::Vec2 logical = platform->logicalSize();
    // The window's logical size replaces the configured one before the engine is built, so the
    // game starts with the window's shape.
    config.screenWidth = static_cast<int>(logical.x);
    config.screenHeight = static_cast<int>(logical.y);
    engine::Engine engine(config, backend);
    // The wall clock is the engine's, so analytics can get it only now; it is set before
    // StartGame, so events sent during the start have it.
    analytics.SetClock(&engine.wallClock());
    StartGame(engine, settings);
    WindowPlaceMemory place(ShowAtStoredPlace(*platform, engine));
    std::optional<std::chrono::steady_clock::time_point> placeDue;
    // A board at rest should not keep a processor busy: draw only what changed, and rest
    // between frames while nothing moves.
    engine.SetDrawOnlyChanges(true);
    // Without --frames the loop runs until something asks to quit. With "--frames 0" the body is
    // skipped and the run goes straight to the closing steps.
    for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
        const auto events = platform->PumpEvents();
        const auto now = std::chrono::steady_clock::now();
        if (events.placeChanged) {
            // Each change pushes the moment back. With changes at 0, 100 and 300 ms, the place is
            // stored on the first frame at or after 800 ms, once instead of three times.
            placeDue = now + kPlaceSettles;
        } else if (placeDue && now >= *placeDue) {
            placeDue.reset();
            // Saved now, with the game's own state, so that a crash later keeps it too.
            const auto window = platform->Window();
            // Remember tells whether there is something to save, so the store is not written after
            // every rest.
            if (window && place.Remember(engine.store(), *window)) {
                numbers::PrefsController::Save();
            }
        }
        // The screen size is updated before the redraw is requested, so that the next frame is
        // laid out for the new shape.
        if (events.redraw) {
            FollowWindow(*platform, engine.screen());
            engine.RequestRedraw();
        }
        if (events.focus) {
            engine.SetFocus(*events.focus);
        }
        if (events.paused) {
            engine.SetPause(*events.paused);
        }
        // Tested after the events and before RunFrame, so no further frame runs once a quit is
        // known, whether it came from the window, a signal or the game.
        if (events.quit || QuitSignalled() || engine.QuitRequested()) {
            break;
        }
        engine.RunFrame();
        platform->WaitForNextFrame(engine.application().targetFrameRate, engine.Activity(),
                                   engine.DrewLastFrame());
    }
    // A window closed within half a second of its last move still has its place pending, so it is
    // taken once more here. This has to come before Quit.
    if (const auto window = platform->Window()) {
        place.Remember(engine.store(), *window);  // the quit below saves it
    }
    engine.Quit();
    return EXIT_SUCCESS;
}

int RunScreenshot(const Options& options, const LaunchSettings& settings) {
    std::string error;
    auto platform = backends::sdl::SdlPlatform::Create(PlatformOptions(settings, true), &error);
    if (!platform) {
        std::fprintf(stderr, "numbers: cannot draw offscreen: %s\n", error.c_str());
        return EXIT_FAILURE;
    }
    // Time moves only when the loop advances it, so what is drawn does not depend on how fast the
    // machine is.
    engine::ManualClock clock;
    backends::RecordingHaptics haptics;
    backends::FileAnalytics analytics(settings.analyticsFile);
    DesktopServices services(settings);
    engine::Backend backend{&clock,  &platform->input(), &platform->renderer(),
                            nullptr, &haptics,           &analytics};
    services.Lend(backend);
    engine::Engine engine(settings.config, backend);
    analytics.SetClock(&engine.wallClock());
    StartGame(engine, settings);
    // A picture needs at least one frame, so "--frames 0" counts as 1. The default of 120 frames
    // at 1/120 s makes one second of game time.
    const int frames = std::max(1, options.frames.value_or(120));
    for (int i = 0; i < frames; ++i) {
        clock.Advance(1.0 / 120.0);
        engine.RunFrame();
    }
    // If nothing could be captured, an empty picture goes on to SavePicture, whose answer decides
    // the outcome.
    const backends::sdl::PixelImage picture =
        platform->Capture().value_or(backends::sdl::PixelImage{});
    // Through a temporary file: a failed write never leaves half a picture at the path.
    std::string why;
    // Dereferenced without a test: the caller must have set options.screenshot.
    const bool saved = WriteThroughTemporary(
        *options.screenshot,
        [&](const std::filesystem::path& temporary) {
            return backends::sdl::SavePicture(picture, options.width, options.height, temporary);
        },
        why);
    // Quit comes before the result is looked at, so the game is closed properly after a failed
    // write too.
    engine.Quit();
    if (!saved) {
        std::fprintf(stderr, "numbers: cannot write %s: %s\n", options.screenshot->c_str(),
                     why.c_str());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

void ShowLaunchFailure(const std::string& message) {
    std::string reason;
    // When no box can be shown, the reason goes to the log instead.
    if (!backends::sdl::ShowErrorBox("Numbers", message, &reason)) {
        engine::Debug::Log("no dialog box for it either: " + reason);
    }
}

AutomationProtocol::Screenshot OffscreenScreenshots(engine::Engine& engine,
                                                    const LaunchSettings& settings, int width,
                                                    int height) {
    // The returned function may be copied, which a unique_ptr captured directly would forbid.
    // Through the shared_ptr all copies use the same platform, and it lives as long as the last of
    // them. The engine is held by reference and must outlive them; the settings are copied.
    auto platform = std::make_shared<std::unique_ptr<backends::sdl::SdlPlatform>>();
    return [&engine, settings, width, height, platform](const std::string& path,
                                                        std::string& error) {
        // Created at the first screenshot, so a run that takes none needs no SDL. If creation
        // fails the pointer stays null, and the next request tries again.
        if (!*platform) {
            *platform = backends::sdl::SdlPlatform::Create(PlatformOptions(settings, true), &error);
            if (!*platform) {
                return false;
            }
        }
        // Lays out and draws the world as it stands without running a frame, so taking a picture
        // does not move the game on.
        engine.ui().Layout(engine.world());
        engine.ui().Draw(engine.world(), (*platform)->renderer());
        const auto frame = (*platform)->Capture();
        if (!frame || !backends::sdl::SavePicture(*frame, width, height, path)) {
            error = "cannot write " + path;
            return false;
        }
        return true;
    };
}

}  // namespace app
