#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/sdl/PixelImage.h"
#include "backends/sdl/WindowPlace.h"
#include "engine/platform/IAudioOutput.h"
#include "engine/platform/IInputSource.h"
#include "engine/platform/IRenderer.h"
#include "engine/runtime/FrameActivity.h"

namespace backends::sdl {

struct SdlOptions {
    // No window: SDL's dummy video driver and the software canvas onto a width x height
    // frame. For screenshots, tests and benchmarks; needs no display.
    bool offscreen = false;
    // The game's logical size. A window starts at this size (smaller if the screen is), can
    // be resized, and scales the game to fit; its logical screen then takes the window's shape
    // (see engine::Screen::ShapedFor), with bars only on the sides a shape beyond its bounds
    // leaves spare.
    // HiDPI screens draw at their full pixel density.
    int width = 540;
    int height = 960;
    std::string title = "Numbers";
    std::filesystem::path spritesDir;  // the SVG sprites (assets/sprites)
    std::filesystem::path fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Open the sound device if there is one; without one the game is silent (one info line).
    bool audio = true;
    // SDL's audio driver by name; empty lets SDL choose. "dummy" plays into nothing at the
    // real pace, which tests use.
    std::string audioDriver;
};

class SdlRenderer;

// The desktop platform: one window (or an offscreen surface), its renderer, mouse and touch
// input, and the sound device. SDL is started in Create and everything is released in the
// destructor. Only one platform should live at a time: SDL itself is process-wide.
//
// A window opens hidden, so that it appears where it belongs rather than jumping there:
//     platform->ShowWindow(place);               // once, before the first frame
// A frame loop:
//     auto events = platform->PumpEvents();     // before the engine frame; feeds input()
//     ... hand focus / pause / quit to the engine ...
//     engine.RunFrame();                        // draws through renderer()
//     platform->WaitForNextFrame(application.targetFrameRate, engine.Activity(),
//                                engine.DrewLastFrame());
class SdlPlatform {
  public:
    // Null, and the reason in `error`, when there is no display or driver to draw with.
    static std::unique_ptr<SdlPlatform> Create(const SdlOptions& options, std::string* error);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    engine::IRenderer& renderer();
    // Pointers and hover in the game's logical units, whatever the window's size.
    engine::IInputSource& input();
    // Null when there is no sound device.
    engine::IAudioOutput* audio();

    struct WindowEvents {
        bool quit = false;           // the window was closed, or the system asked us to quit
        std::optional<bool> focus;   // focus gained (true) or lost (false) since last pump
        std::optional<bool> paused;  // minimised / sent to background (true) or back (false)
        bool redraw = false;         // what the window showed is lost (exposed, resized, reset)
        bool placeChanged = false;   // moved, resized, maximised, restored or made full screen
    };
    // Reads the window's events; call once per frame before the engine's frame.
    WindowEvents PumpEvents();

    // Sleeps until the next frame is due at `targetFrameRate` (<= 0: 60). With vsync on and a
    // rate at or above the display's, presenting already waited, so this returns at once.
    void WaitForNextFrame(int targetFrameRate);
    // The low-power loop's wait: at the full rate while the engine is busy; at rest, until the
    // resting tick or the earliest timed wait, cut short by any event once a frame at
    // `targetFrameRate` is due. `presented`: the last frame was shown (only then did presenting
    // wait for the display).
    void WaitForNextFrame(int targetFrameRate, const engine::FrameActivity& activity,
                          bool presented);

    // Shows the window, at `place` if given (else centred at its opening size). The place is
    // taken as it is: see DisplayAreas to keep it on a screen.
    void ShowWindow(const std::optional<WindowPlace>& place);
    // The usable area of each display (without the desktop's panels), the first one first;
    // none offscreen.
    std::vector<ScreenBox> DisplayAreas() const;
    // The smallest size the window may take.
    int minimumWindowWidth() const;
    int minimumWindowHeight() const;
    // What the window covers now and how; none offscreen.
    std::optional<WindowState> Window() const;
    // Full screen on the window's display (at the desktop's resolution), or back to the window
    // it was. Offscreen, nothing.
    void ToggleFullScreen();

    // The last completed frame (the game's pixels, without letterbox bars).
    std::optional<PixelImage> Capture();
    // The same, written as a PNG. False (and a warning) when there is no frame yet or the
    // file cannot be written.
    bool SavePng(const std::filesystem::path& file);

    bool offscreen() const;
    bool vsync() const;
    // How frames are drawn: SDL's renderer name ("opengl", ...) on a GPU, else the software
    // canvas and what shows its frames.
    std::string rendererName() const;
    // The drawable's size in pixels, and the game's scale in it (pixels per logical unit).
    int pixelWidth() const;
    int pixelHeight() const;
    float scale() const;
    // The game's logical screen now: a window's follows its shape as it is resized.
    engine::Vec2 logicalSize() const;

    struct Impl;

  private:
    class CreateKey {
        CreateKey() = default;
        friend class SdlPlatform;
    };

  public:
    SdlPlatform(CreateKey key, std::unique_ptr<Impl> impl);

  private:
    void WaitUntilFrameDue(int targetFrameRate, const engine::FrameActivity& activity,
                           bool presented);

    std::unique_ptr<Impl> impl_;
};

}  // namespace backends::sdl
