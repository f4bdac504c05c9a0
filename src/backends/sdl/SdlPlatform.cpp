#include "backends/sdl/SdlPlatform.h"

#include <SDL_image.h>

#include <algorithm>
#include <thread>

#include "backends/sdl/FramePacer.h"
#include "backends/sdl/GpuCanvas.h"
#include "backends/sdl/LogicalViewport.h"
#include "backends/sdl/PixelCanvas.h"
#include "backends/sdl/PointerTracker.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlEventInput.h"
#include "backends/sdl/SdlGamepads.h"
#include "backends/sdl/SdlHandles.h"
#include "backends/sdl/SdlLibraries.h"
#include "backends/sdl/SdlRenderer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace backends::sdl {

namespace {

// A window never opens taller than this share of the screen's usable height.
constexpr float kScreenShare = 0.92F;

// A window may shrink to a quarter of the game's size each way, and no further.
int MinimumSide(int side) {
    return std::max(1, side / 4);
}

}  // namespace

struct SdlPlatform::Impl {
    // Declared in the order of making; destroyed in reverse, SDL itself last.
    SdlOptions options;
    std::unique_ptr<SdlLibraries> libraries;
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> sdlRenderer;  // a window's; offscreen has none
    bool accelerated = false;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<SdlAudio> audio;
    std::unique_ptr<SdlGamepads> gamepads;  // a window's; offscreen has none
    PointerTracker input;
    FramePacer pacer;
    // When the loop last left its wait, so that input cannot start frames faster than the
    // frame rate. The clock's epoch, long past, until the first frame.
    FramePacer::Clock::time_point frameStart{};
    LogicalViewport viewport;
    bool vsync = false;
    bool minimised = false;
    // A place is the window's own, inside its frame, as the window reports it. Until the window
    // manager has framed the window, SDL can only place the frame there, which puts the window
    // a title bar lower each run; so the place is given again once the frame is known.
    std::optional<ScreenBox> placeToSettle;
    int settleTries = 0;

    // Offscreen, the size asked for; a window takes its drawable's shape, so a tall one is
    // filled by the game rather than barred.
    engine::Vec2 LogicalFor(int pixelWidth, int pixelHeight) const {
        if (!window) {
            return {static_cast<float>(options.width), static_cast<float>(options.height)};
        }
        const engine::Screen::Size shaped = engine::Screen::ShapedFor(pixelWidth, pixelHeight);
        return {static_cast<float>(shaped.width), static_cast<float>(shaped.height)};
    }

    LogicalViewport MeasureViewport() const {
        if (!window) {
            return LogicalViewport::Fit(LogicalFor(0, 0), options.width, options.height,
                                        options.width, options.height);
        }
        int pw = 0;
        int ph = 0;
        SDL_GetRendererOutputSize(sdlRenderer.get(), &pw, &ph);
        int ww = 0;
        int wh = 0;
        SDL_GetWindowSize(window.get(), &ww, &wh);
        return LogicalViewport::Fit(LogicalFor(pw, ph), pw, ph, ww, wh);
    }

    void Refit() {
        const LogicalViewport fresh = MeasureViewport();
        if (fresh.pixelWidth() == viewport.pixelWidth() &&
            fresh.pixelHeight() == viewport.pixelHeight() && fresh.scale() == viewport.scale() &&
            fresh.logicalSize() == viewport.logicalSize()) {
            return;
        }
        viewport = fresh;
        renderer->SetViewport(viewport);
    }

    void SettlePlace() {
        constexpr int kTries = 120;  // a window manager that frames nothing never says so
        int top = 0;
        int left = 0;
        const bool known =
            SDL_GetWindowBordersSize(window.get(), &top, &left, nullptr, nullptr) == 0;
        if (known && (top > 0 || left > 0)) {
            SDL_SetWindowPosition(window.get(), placeToSettle->x, placeToSettle->y);
            placeToSettle.reset();
        } else if (!known || ++settleTries >= kTries) {
            placeToSettle.reset();
        }
    }

    // True when presenting a frame waits for the display, which then paces the loop.
    bool PresentPaces(int targetFrameRate) const;

    int DisplayRefreshRate() const {
        if (!window) {
            return 0;
        }
        SDL_DisplayMode mode{};
        const int display = SDL_GetWindowDisplayIndex(window.get());
        if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) {
            return 0;
        }
        return mode.refresh_rate;
    }

    void OnWindowEvent(const SDL_WindowEvent& e, WindowEvents& out) {
        switch (e.event) {
            case SDL_WINDOWEVENT_CLOSE:
                out.quit = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                out.focus = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                out.focus = false;
                input.CancelAll();
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                minimised = true;
                out.paused = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                if (minimised) {
                    minimised = false;
                    out.paused = false;
                }
                Refit();
                out.redraw = true;
                out.placeChanged = true;
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                Refit();
                out.redraw = true;
                out.placeChanged = true;
                break;
            case SDL_WINDOWEVENT_MOVED:
                out.placeChanged = true;
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                out.redraw = true;
                break;
            case SDL_WINDOWEVENT_LEAVE:
                input.MouseLeft();
                break;
            default:
                break;
        }
    }

    void ToggleFullScreen() {
        if (!window) {
            return;
        }
        const bool full = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0U;
        // The desktop's own resolution: changing the display's mode would upset every other
        // window, and leaving it gives the window back its size and place.
        const Uint32 mode = full ? 0U : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP);
        if (SDL_SetWindowFullscreen(window.get(), mode) != 0) {
            engine::Debug::LogWarning(std::string("The window cannot change to or from full "
                                                  "screen: ") +
                                      SDL_GetError());
        }
    }

    void OnEvent(const SDL_Event& e, WindowEvents& out) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                out.quit = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                out.paused = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                out.paused = false;
                break;
            case SDL_WINDOWEVENT:
                OnWindowEvent(e.window, out);
                break;
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEWHEEL:
            case SDL_KEYDOWN:
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                if (FeedInput(e, viewport, input) == WindowRequest::ToggleFullScreen) {
                    ToggleFullScreen();
                }
                break;
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
            case SDL_CONTROLLERBUTTONDOWN:
                if (gamepads) {
                    gamepads->OnEvent(e, input);
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                renderer->ResetTextures();
                out.redraw = true;
                break;
            default:
                break;
        }
    }
};

namespace {

bool OpenWindow(SdlPlatform::Impl& impl, std::string* reason) {
    const SdlOptions& o = impl.options;
    int width = o.width;
    int height = o.height;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 &&
        static_cast<float>(height) > static_cast<float>(usable.h) * kScreenShare) {
        const float shrink =
            static_cast<float>(usable.h) * kScreenShare / static_cast<float>(height);
        width = std::max(1, static_cast<int>(static_cast<float>(width) * shrink));
        height = std::max(1, static_cast<int>(static_cast<float>(height) * shrink));
    }
    impl.window.reset(SDL_CreateWindow(
        o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!impl.window) {
        *reason = std::string("No window could be opened: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(impl.window.get(), MinimumSide(o.width), MinimumSide(o.height));
    impl.sdlRenderer.reset(SDL_CreateRenderer(
        impl.window.get(), -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    if (!impl.sdlRenderer) {
        engine::Debug::Log(std::string("No accelerated renderer (") + SDL_GetError() +
                           "); drawing in software");
        impl.sdlRenderer.reset(SDL_CreateRenderer(
            impl.window.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    }
    if (!impl.sdlRenderer) {
        *reason = std::string("No renderer for the window: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl.sdlRenderer.get(), &info);
    impl.accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    // Only a GPU's vsync is trusted to pace frames; without it the pacer sleeps.
    impl.vsync = impl.accelerated && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    return true;
}

// A GPU draws through SDL's renderer; without one our own software canvas is far faster than
// SDL's, and the window's renderer only shows its frames.
std::unique_ptr<Canvas> MakeCanvas(const SdlPlatform::Impl& impl) {
    const int w = impl.viewport.pixelWidth();
    const int h = impl.viewport.pixelHeight();
    if (impl.sdlRenderer && impl.accelerated) {
        return std::make_unique<GpuCanvas>(impl.sdlRenderer.get(), w, h);
    }
    return std::make_unique<PixelCanvas>(impl.sdlRenderer.get(), w, h);
}

}  // namespace

SdlPlatform::SdlPlatform(CreateKey /*key*/, std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlPlatform::~SdlPlatform() = default;

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const SdlOptions& options, std::string* error) {
    std::string reason;
    const auto fail = [&](const std::string& why) {
        if (error != nullptr) {
            *error = why;
        }
        return std::unique_ptr<SdlPlatform>();
    };
    if (options.width <= 0 || options.height <= 0) {
        return fail("The game's size must be positive, not " + std::to_string(options.width) +
                    " x " + std::to_string(options.height));
    }
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    impl->libraries = SdlLibraries::Start(options.offscreen, options.title, &reason);
    if (!impl->libraries) {
        return fail(reason);
    }
    if (!options.offscreen && !OpenWindow(*impl, &reason)) {
        return fail(reason);
    }
    if (!options.offscreen) {
        impl->gamepads = std::make_unique<SdlGamepads>();
    }
    impl->viewport = impl->MeasureViewport();
    impl->renderer = std::make_unique<SdlRenderer>(
        MakeCanvas(*impl), SdlRenderer::Paths{options.spritesDir, options.fontFile},
        impl->viewport);
    if (options.audio) {
        std::string why;
        impl->audio = SdlAudio::Open(options.audioDriver, &why);
        if (!impl->audio) {
            engine::Debug::Log("No sound device (" + why + "); the game plays silently");
        }
    }
    return std::make_unique<SdlPlatform>(CreateKey{}, std::move(impl));
}

engine::IRenderer& SdlPlatform::renderer() {
    return *impl_->renderer;
}

engine::IInputSource& SdlPlatform::input() {
    return impl_->input;
}

engine::IAudioOutput* SdlPlatform::audio() {
    return impl_->audio.get();
}

SdlPlatform::WindowEvents SdlPlatform::PumpEvents() {
    WindowEvents out;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        impl_->OnEvent(event, out);
    }
    if (impl_->placeToSettle) {
        impl_->SettlePlace();
    }
    return out;
}

bool SdlPlatform::Impl::PresentPaces(int targetFrameRate) const {
    if (!vsync || minimised) {
        return false;
    }
    const int refresh = DisplayRefreshRate();
    return targetFrameRate <= 0 || targetFrameRate >= (refresh > 0 ? refresh : 60);
}

void SdlPlatform::WaitForNextFrame(int targetFrameRate) {
    if (!impl_->PresentPaces(targetFrameRate)) {
        const auto now = FramePacer::Clock::now();
        std::this_thread::sleep_until(impl_->pacer.NextWake(now, targetFrameRate));
    }
    // Otherwise presenting waited for the display already.
    impl_->frameStart = FramePacer::Clock::now();
}

void SdlPlatform::WaitForNextFrame(int targetFrameRate, const engine::FrameActivity& activity,
                                   bool presented) {
    WaitUntilFrameDue(targetFrameRate, activity, presented);
    impl_->frameStart = FramePacer::Clock::now();
}

void SdlPlatform::WaitUntilFrameDue(int targetFrameRate, const engine::FrameActivity& activity,
                                    bool presented) {
    if (activity.busy && presented && impl_->PresentPaces(targetFrameRate)) {
        return;
    }
    const FramePacer::Wake wake =
        impl_->pacer.Plan(FramePacer::Clock::now(), targetFrameRate, activity);
    if (!wake.resting) {
        std::this_thread::sleep_until(wake.at);
        return;
    }
    // Waiting on the event queue (the event stays queued for the next pump) sleeps in the
    // window system's own wait, so input and window events end the rest at once.
    for (;;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(wake.at - FramePacer::Clock::now());
        if (left.count() <= 0) {
            return;
        }
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count())) != 0) {
            // ...but no sooner than a frame after the last: a mouse moving over the window
            // sends a few hundred events a second, each of which would otherwise be a frame.
            const auto due = impl_->frameStart + FramePacer::Period(targetFrameRate);
            std::this_thread::sleep_until(std::min(due, wake.at));
            return;
        }
    }
}

void SdlPlatform::ShowWindow(const std::optional<WindowPlace>& place) {
    SDL_Window* window = impl_->window.get();
    if (window == nullptr) {
        return;
    }
    if (place) {
        SDL_SetWindowSize(window, place->box.width, place->box.height);
        SDL_SetWindowPosition(window, place->box.x, place->box.y);
    }
    SDL_ShowWindow(window);
    if (place && place->maximized) {
        SDL_MaximizeWindow(window);  // a window manager maximises only a window it has shown
    } else if (place) {
        impl_->placeToSettle = place->box;
    }
    impl_->Refit();
}

std::vector<ScreenBox> SdlPlatform::DisplayAreas() const {
    std::vector<ScreenBox> areas;
    if (!impl_->window) {
        return areas;
    }
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) {
            areas.push_back({r.x, r.y, r.w, r.h});
        }
    }
    return areas;
}

int SdlPlatform::minimumWindowWidth() const {
    return MinimumSide(impl_->options.width);
}

int SdlPlatform::minimumWindowHeight() const {
    return MinimumSide(impl_->options.height);
}

std::optional<WindowState> SdlPlatform::Window() const {
    SDL_Window* window = impl_->window.get();
    if (window == nullptr) {
        return std::nullopt;
    }
    WindowState state;
    SDL_GetWindowPosition(window, &state.box.x, &state.box.y);
    SDL_GetWindowSize(window, &state.box.width, &state.box.height);
    const Uint32 flags = SDL_GetWindowFlags(window);
    state.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0U;
    state.fullScreen = (flags & SDL_WINDOW_FULLSCREEN) != 0U;
    state.minimized = (flags & SDL_WINDOW_MINIMIZED) != 0U;
    return state;
}

void SdlPlatform::ToggleFullScreen() {
    impl_->ToggleFullScreen();
}

std::optional<PixelImage> SdlPlatform::Capture() {
    return impl_->renderer->Capture();
}

bool SdlPlatform::SavePng(const std::filesystem::path& file) {
    const std::optional<PixelImage> frame = Capture();
    if (!frame) {
        engine::Debug::LogWarning("No frame to save to " + file.string() + " yet");
        return false;
    }
    // The surface only borrows the pixels for the write.
    SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(frame->rgba.data()), frame->width, frame->height, 32,
        frame->width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        engine::Debug::LogWarning("Could not write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

bool SdlPlatform::offscreen() const {
    return impl_->options.offscreen;
}

bool SdlPlatform::vsync() const {
    return impl_->vsync;
}

std::string SdlPlatform::rendererName() const {
    SDL_RendererInfo info{};
    if (!impl_->sdlRenderer || SDL_GetRendererInfo(impl_->sdlRenderer.get(), &info) != 0 ||
        info.name == nullptr) {
        return "pixels (offscreen)";
    }
    return impl_->accelerated ? info.name : std::string("pixels, shown by ") + info.name;
}

int SdlPlatform::pixelWidth() const {
    return impl_->viewport.pixelWidth();
}

int SdlPlatform::pixelHeight() const {
    return impl_->viewport.pixelHeight();
}

float SdlPlatform::scale() const {
    return impl_->viewport.scale();
}

engine::Vec2 SdlPlatform::logicalSize() const {
    return impl_->viewport.logicalSize();
}

}  // namespace backends::sdl
