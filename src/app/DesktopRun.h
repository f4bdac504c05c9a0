#pragma once

#include <string>

#include "app/CommandLine.h"
#include "app/Launch.h"
#include "app/automation/AutomationProtocol.h"

namespace app {

// The game in a window: frames until the window closes (or --frames have run), then the normal
// way out, which saves.
int RunWindow(const Options& options, const LaunchSettings& settings);

// The game drawn offscreen: --frames frames on the manual clock, then a PNG of the last one.
int RunScreenshot(const Options& options, const LaunchSettings& settings);

// Why the game cannot start, in a dialog box that the player closes; nothing when there is no
// display to show it on (the reason has been printed already).
void ShowLaunchFailure(const std::string& message);

// For the automation protocol: draws the engine's current scene offscreen into a PNG. The
// offscreen surface is made on the first screenshot and kept.
AutomationProtocol::Screenshot OffscreenScreenshots(engine::Engine& engine,
                                                    const LaunchSettings& settings, int width,
                                                    int height);

}  // namespace app
