#include "backends/sdl/TextCache.h"

#include <functional>

#include "backends/sdl/SurfacePixels.h"
#include "engine/core/Log.h"

namespace backends::sdl {

namespace {

constexpr int kOpenSize = 24;  // any size: each run sets its own
constexpr int kMaxPixelSize = 512;

}  // namespace

std::size_t TextCache::KeyHash::operator()(const Key& key) const {
    std::size_t h = std::hash<std::string>{}(key.text);
    const auto mix = [&h](std::size_t v) {
        h ^= v + 0x9E3779B97F4A7C15ULL + (h << 6U) + (h >> 2U);
    };
    mix(static_cast<std::size_t>(key.pixelSize));
    mix(static_cast<std::size_t>(key.wrapWidth));
    mix(static_cast<std::size_t>(key.align));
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

const TextCache::Run* TextCache::Get(std::string_view text, int pixelSize, int wrapWidth,
                                     Align align, std::uint64_t frame) {
    if (!font_ || text.empty() || pixelSize <= 0) {
        return nullptr;
    }
    probe_.text.assign(text);
    probe_.pixelSize = std::min(pixelSize, kMaxPixelSize);
    probe_.wrapWidth = std::max(wrapWidth, 0);
    probe_.align = align;
    auto it = runs_.find(probe_);
    if (it == runs_.end()) {
        it = runs_.emplace(probe_, Render(probe_)).first;
    }
    it->second.lastUsed = frame;
    return it->second.raster.empty() ? nullptr : &it->second;
}

TextCache::Run TextCache::Render(const Key& key) {
    Run run;
    if (fontSize_ != key.pixelSize) {
        if (TTF_SetFontSize(font_.get(), key.pixelSize) != 0) {
            return run;
        }
        fontSize_ = key.pixelSize;
    }
    TTF_SetFontWrappedAlign(font_.get(), key.align == Align::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                         : key.align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                     : TTF_WRAPPED_ALIGN_LEFT);
    const SDL_Color white{255, 255, 255, 255};
    // A blank run (spaces only) has no glyphs: SDL_ttf reports an error, we draw nothing.
    SdlPtr<SDL_Surface> surface(TTF_RenderUTF8_Blended_Wrapped(font_.get(), key.text.c_str(), white,
                                                               static_cast<Uint32>(key.wrapWidth)));
    if (surface) {
        run.raster = CoverageOf(surface.get());
    }
    return run;
}

void TextCache::EndFrame(std::uint64_t frame) {
    EvictStale(runs_, frame, kCapacity);
}

}  // namespace backends::sdl
