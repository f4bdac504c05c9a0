#include "backends/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace backends::sdl {

namespace {

Uint8 ToByte(float channel) {
    if (!(channel > 0.0F)) {
        return 0;  // also NaN
    }
    return static_cast<Uint8>(std::lround(std::min(channel, 1.0F) * 255.0F));
}

SDL_Color ToSdlColor(engine::Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

SDL_Rect ToSdl(const PixelRect& r) {
    return {r.x, r.y, r.w, r.h};
}

TextCache::Align Horizontal(engine::TextAlign align) {
    switch (align) {
        case engine::TextAlign::UpperLeft:
        case engine::TextAlign::MiddleLeft:
            return TextCache::Align::Left;
        case engine::TextAlign::MiddleRight:
            return TextCache::Align::Right;
        case engine::TextAlign::UpperCenter:
        case engine::TextAlign::MiddleCenter:
        case engine::TextAlign::LowerCenter:
            break;
    }
    return TextCache::Align::Center;
}

enum class Vertical { Upper, Middle, Lower };

Vertical VerticalOf(engine::TextAlign align) {
    switch (align) {
        case engine::TextAlign::UpperLeft:
        case engine::TextAlign::UpperCenter:
            return Vertical::Upper;
        case engine::TextAlign::LowerCenter:
            return Vertical::Lower;
        case engine::TextAlign::MiddleLeft:
        case engine::TextAlign::MiddleCenter:
        case engine::TextAlign::MiddleRight:
            break;
    }
    return Vertical::Middle;
}

// The letterbox is a shade darker than the game's background, so the game reads as a card.
SDL_Color BarColor(engine::Color clear) {
    return ToSdlColor({clear.r * 0.82F, clear.g * 0.82F, clear.b * 0.82F, 1.0F});
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool toWindow, const Paths& paths,
                         const LogicalViewport& viewport)
    : renderer_(renderer),
      toWindow_(toWindow),
      viewport_(viewport),
      discs_(renderer),
      texts_(renderer, paths.fontFile),
      sprites_(renderer, paths.spritesDir),
      clip_(viewport.gameArea()) {
    MakeFrameTexture();
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::SetViewport(const LogicalViewport& viewport) {
    viewport_ = viewport;
    ResetTextures();
}

void SdlRenderer::ResetTextures() {
    discs_.Clear();
    texts_.Clear();
    sprites_.Clear();
    MakeFrameTexture();
}

void SdlRenderer::MakeFrameTexture() {
    if (!toWindow_) {
        return;
    }
    frameTexture_.reset();
    hasFrame_ = false;
    frameTexture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, viewport_.pixelWidth(),
                                          viewport_.pixelHeight()));
    if (!frameTexture_) {
        engine::Debug::LogWarning(std::string("Frames go straight to the window (") +
                                  SDL_GetError() + "); screenshots are unavailable");
        return;
    }
    SDL_SetTextureBlendMode(frameTexture_.get(), SDL_BLENDMODE_NONE);
}

void SdlRenderer::BeginFrame(engine::Color clear) {
    ++frame_;
    inFrame_ = true;
    clips_.clear();
    if (frameTexture_) {
        SDL_SetRenderTarget(renderer_, frameTexture_.get());
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Color bars = BarColor(clear);
    SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, bars.a);
    SDL_RenderClear(renderer_);
    const SDL_Color background = ToSdlColor(clear);
    const SDL_Rect game = ToSdl(viewport_.gameArea());
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderFillRect(renderer_, &game);
    clip_ = viewport_.gameArea();
    ApplyClip();
}

void SdlRenderer::EndFrame() {
    if (!clips_.empty()) {
        if (!warnedClipLeftOpen_) {
            warnedClipLeftOpen_ = true;
            engine::Debug::LogWarning("A frame ended with " + std::to_string(clips_.size()) +
                                      " clip(s) still pushed; they were dropped");
        }
        clips_.clear();
    }
    texts_.EndFrame(frame_);
    sprites_.EndFrame(frame_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (frameTexture_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frameTexture_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
    inFrame_ = false;
    hasFrame_ = true;
}

void SdlRenderer::PushClip(const engine::Rect& rect) {
    clip_ = viewport_.ToPixels(rect).Intersect(clip_);
    clips_.push_back(clip_);
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (clips_.empty()) {
        if (!warnedClipUnderflow_) {
            warnedClipUnderflow_ = true;
            engine::Debug::LogWarning("PopClip without a PushClip; ignored");
        }
        return;
    }
    clips_.pop_back();
    clip_ = clips_.empty() ? viewport_.gameArea() : clips_.back();
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    if (clip_.empty()) {
        return;  // Visible() refuses every draw, so there is nothing to tell SDL
    }
    const SDL_Rect r = ToSdl(clip_);
    SDL_RenderSetClipRect(renderer_, &r);
}

bool SdlRenderer::Visible(const PixelRect& area) const {
    return !area.empty() && area.Overlaps(clip_);
}

void SdlRenderer::Fill(const PixelRect& area, SDL_Color color) {
    if (area.empty()) {
        return;
    }
    // Opaque fills need no blending, which the software renderer does much faster.
    SDL_SetRenderDrawBlendMode(renderer_,
                               color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    const SDL_Rect r = ToSdl(area);
    SDL_RenderFillRect(renderer_, &r);
}

void SdlRenderer::Blit(SDL_Texture* texture, const SDL_Rect* source, const PixelRect& target,
                       SDL_Color color) {
    if (target.empty()) {
        return;
    }
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    const SDL_Rect r = ToSdl(target);
    SDL_RenderCopy(renderer_, texture, source, &r);
}

void SdlRenderer::FillRoundedRect(const engine::Rect& rect, float radius, engine::Color color) {
    const PixelRect area = viewport_.ToPixels(rect);
    const SDL_Color c = ToSdlColor(color);
    if (c.a == 0 || !Visible(area)) {
        return;
    }
    const float wanted = std::isfinite(radius) ? std::max(viewport_.ToPixels(radius), 0.0F) : 0.0F;
    const int r =
        std::min({static_cast<int>(std::lround(std::min(wanted, 1.0e6F))), area.w / 2, area.h / 2});
    SDL_Texture* disc = r > 0 ? discs_.Get(r) : nullptr;
    if (disc == nullptr) {
        Fill(area, c);
        return;
    }
    // Four corner quarters of the disc, and three bands between them that never overlap (a
    // translucent fill must not be blended twice anywhere).
    const SDL_Rect topLeft{0, 0, r, r};
    const SDL_Rect topRight{r, 0, r, r};
    const SDL_Rect bottomLeft{0, r, r, r};
    const SDL_Rect bottomRight{r, r, r, r};
    Blit(disc, &topLeft, {area.x, area.y, r, r}, c);
    Blit(disc, &topRight, {area.right() - r, area.y, r, r}, c);
    Blit(disc, &bottomLeft, {area.x, area.bottom() - r, r, r}, c);
    Blit(disc, &bottomRight, {area.right() - r, area.bottom() - r, r, r}, c);
    Fill({area.x + r, area.y, area.w - 2 * r, r}, c);
    Fill({area.x, area.y + r, area.w, area.h - 2 * r}, c);
    Fill({area.x + r, area.bottom() - r, area.w - 2 * r, r}, c);
}

void SdlRenderer::DrawImage(std::string_view sprite, const engine::Rect& rect,
                            engine::Color color) {
    const PixelRect area = viewport_.ToPixels(rect);
    const SDL_Color c = ToSdlColor(color);
    if (c.a == 0 || !Visible(area)) {
        return;
    }
    const SpriteCache::Texture* texture = sprites_.Get(sprite, area.w, area.h, frame_);
    if (texture == nullptr) {
        return;
    }
    Blit(texture->texture.get(), nullptr,
         {area.x + (area.w - texture->width) / 2, area.y + (area.h - texture->height) / 2,
          texture->width, texture->height},
         c);
}

void SdlRenderer::DrawText(std::string_view text, const engine::Rect& rect, float fontSize,
                           engine::Color color, engine::TextAlign align) {
    const SDL_Color c = ToSdlColor(color);
    if (c.a == 0 || clip_.empty() || !(fontSize > 0.0F)) {
        return;
    }
    const PixelRect area = viewport_.ToPixels(rect);
    const int pixelSize =
        static_cast<int>(std::lround(std::min(viewport_.ToPixels(fontSize), 1.0e6F)));
    const TextCache::Align horizontal = Horizontal(align);
    // Text wraps inside its box; a box too narrow for one letter (a label mid-animation) would
    // stack the letters, so there it does not wrap at all.
    const int wrap = area.w >= pixelSize ? area.w : 0;
    const TextCache::Run* run = texts_.Get(text, pixelSize, wrap, horizontal, frame_);
    if (run == nullptr) {
        return;
    }
    int x = area.x + (area.w - run->width) / 2;
    if (horizontal == TextCache::Align::Left) {
        x = area.x;
    } else if (horizontal == TextCache::Align::Right) {
        x = area.right() - run->width;
    }
    int y = area.y + (area.h - run->height) / 2;
    if (VerticalOf(align) == Vertical::Upper) {
        y = area.y;
    } else if (VerticalOf(align) == Vertical::Lower) {
        y = area.bottom() - run->height;
    }
    const PixelRect target{x, y, run->width, run->height};
    if (Visible(target)) {
        Blit(run->texture.get(), nullptr, target, c);
    }
}

std::optional<PixelImage> SdlRenderer::Capture() {
    if (!hasFrame_ || inFrame_ || (toWindow_ && !frameTexture_)) {
        return std::nullopt;
    }
    const PixelRect game =
        viewport_.gameArea().Intersect({0, 0, viewport_.pixelWidth(), viewport_.pixelHeight()});
    if (game.empty()) {
        return std::nullopt;
    }
    PixelImage image;
    image.width = game.w;
    image.height = game.h;
    image.rgba.resize(static_cast<std::size_t>(game.w) * static_cast<std::size_t>(game.h) * 4);
    if (frameTexture_) {
        SDL_SetRenderTarget(renderer_, frameTexture_.get());
    }
    const SDL_Rect r = ToSdl(game);
    const int status =
        SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), game.w * 4);
    if (frameTexture_) {
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    if (status != 0) {
        engine::Debug::LogWarning(std::string("Reading the frame failed: ") + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

}  // namespace backends::sdl
