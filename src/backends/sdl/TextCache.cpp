/*
 * Turns text into coverage masks through SDL_ttf and keeps them by text and request. A lookup
 * normalises the request and, on a miss, fits the text to its box, renders it in white and keeps
 * only the alpha. Measuring and rendering share one font object, whose current size is tracked so
 * that it is set only when it differs. A lookup stamps its run with the frame number, and the end
 * of a frame hands the map to the shared eviction.
 */
#include "backends/sdl/TextCache.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "backends/sdl/SurfacePixels.h"
#include "engine/core/Log.h"
#include "engine/ui/TextFit.h"

namespace backends::sdl {

namespace {

constexpr int kOpenSize = 24;  // any size: each run sets its own
constexpr int kMaxPixelSize = 512;

}  // namespace

// The font's own metrics at whole pixel sizes, the only sizes it renders at.
class TextCache::Measurer final : public engine::TextMeasurer {
  public:
    explicit Measurer(TextCache& cache) : cache_(cache) {}

    float LineWidth(std::string_view line, float size) override {
        int w = 0;
        if (line.empty() || !cache_.SetSize(Whole(size))) {
            return 0.0F;
        }
        cache_.line_.assign(line);
        if (TTF_SizeUTF8(cache_.font_.get(), cache_.line_.c_str(), &w, nullptr) != 0) {
            return 0.0F;
        }
        return static_cast<float>(w);
    }

    float LineHeight(float size) override {
        return cache_.SetSize(Whole(size)) ? static_cast<float>(TTF_FontHeight(cache_.font_.get()))
                                           : 0.0F;
    }

  private:
    // Rounds to a whole size from 1 to 512: 0.2 becomes 1. Render also uses lround, so a fitted
    // 17.6 is drawn at the 18 it was measured at.
    static int Whole(float size) {
        return std::clamp(static_cast<int>(std::lround(size)), 1, kMaxPixelSize);
    }

    TextCache& cache_;
};

std::size_t TextCache::KeyHash::operator()(const Key& key) const {
    std::size_t h = std::hash<std::string>{}(key.text);
    const auto mix = [&h](std::size_t v) {
        // Mixing in shifted copies of h makes the order of the fields count, so a 30 by 40 box and
        // a 40 by 30 one normally hash apart.
        h ^= v + 0x9E3779B97F4A7C15ULL + (h << 6U) + (h >> 2U);
    };
    const Request& r = key.request;
    mix(static_cast<std::size_t>(r.pixelSize));
    mix(static_cast<std::size_t>(r.minPixelSize));
    mix(static_cast<std::size_t>(r.boxWidth));
    mix(static_cast<std::size_t>(r.boxHeight));
    mix(static_cast<std::size_t>(r.align));
    return h;
}

TextCache::TextCache(const std::filesystem::path& fontFile) {
    font_.reset(TTF_OpenFont(fontFile.string().c_str(), kOpenSize));
    if (!font_) {
        engine::Debug::LogError("Font " + fontFile.string() + " could not be opened (" +
                                TTF_GetError() + "); text will not be drawn");
        return;
    }
    fontSize_ = kOpenSize;
    TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT);
}

const TextCache::Run* TextCache::Get(std::string_view text, const Request& request,
                                     std::uint64_t frame) {
    if (!font_ || text.empty() || request.pixelSize <= 0) {
        return nullptr;
    }
    probe_.text.assign(text);
    Request& r = probe_.request;
    r = request;
    // Values are brought into range before the lookup, so requests that amount to the same share
    // one run: size 600 with minimum 700 becomes 512 and 512. The size goes first because it is
    // the upper bound for the minimum.
    r.pixelSize = std::min(request.pixelSize, kMaxPixelSize);
    r.minPixelSize = std::clamp(request.minPixelSize, 1, r.pixelSize);
    r.boxWidth = std::max(request.boxWidth, 0);
    r.boxHeight = std::max(request.boxHeight, 0);
    auto it = runs_.find(probe_);
    if (it == runs_.end()) {
        // A run that came out empty is stored too, so blank text is not rendered again at each
        // draw.
        it = runs_.emplace(probe_, Render(probe_)).first;
    }
    it->second.lastUsed = frame;
    // The pointer leads into runs_: later insertions leave it valid, but Clear or the eviction of
    // its run ends it.
    return it->second.raster.empty() ? nullptr : &it->second;
}

bool TextCache::SetSize(int pixelSize) {
    if (fontSize_ != pixelSize) {
        if (TTF_SetFontSize(font_.get(), pixelSize) != 0) {
            return false;
        }
        // Updated only once SDL_ttf has accepted the size, so a failed change is tried again by
        // the next call.
        fontSize_ = pixelSize;
    }
    return true;
}

TextCache::Run TextCache::Render(const Key& key) {
    Run run;
    const Request& r = key.request;
    std::string lines = key.text;
    run.pixelSize = r.pixelSize;
    run.lines = 1 + static_cast<int>(std::count(lines.begin(), lines.end(), '\n'));
    // Fitting a label mid-animation to a box narrower than one letter would only stack its
    // letters; it shows as it is until its box has grown.
    if (r.boxWidth >= r.pixelSize) {
        Measurer measure(*this);
        engine::FittedText fitted = engine::FitText(
            key.text, static_cast<float>(r.pixelSize), static_cast<float>(r.minPixelSize),
            static_cast<float>(r.boxWidth), static_cast<float>(r.boxHeight), measure);
        lines = std::move(fitted.text);
        run.pixelSize = static_cast<int>(std::lround(fitted.size));
        run.lines = fitted.lines;
    }
    // Fitting leaves the font at whichever size was measured last, so the chosen size has to be
    // set again before rendering.
    if (!SetSize(run.pixelSize)) {
        return run;
    }
    TTF_SetFontWrappedAlign(font_.get(), r.align == Align::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                         : r.align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                   : TTF_WRAPPED_ALIGN_LEFT);
    const SDL_Color white{255, 255, 255, 255};
    // The lines are already broken where they must be: SDL_ttf breaks only at '\n'. A blank
    // run (spaces only) has no glyphs: SDL_ttf reports an error, we draw nothing.
    SdlPtr<SDL_Surface> surface(
        TTF_RenderUTF8_Blended_Wrapped(font_.get(), lines.c_str(), white, 0));
    if (surface) {
        run.raster = CoverageOf(surface.get());
    }
    return run;
}

void TextCache::EndFrame(std::uint64_t frame) {
    EvictStale(runs_, frame, kCapacity);
}

}  // namespace backends::sdl
