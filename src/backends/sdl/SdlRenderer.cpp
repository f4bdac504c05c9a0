/*
 * Turns the engine's logical drawing calls into whole-pixel work on a canvas. A drawing call
 * converts its rectangle through viewport_, gives up early when nothing would show, takes a raster
 * from the disc, sprite or text cache and passes it to Draw, which tests it against clip_.
 * BeginFrame has to come first: it resets the clip and advances frame_, the stamp for sprite and
 * text lookups. EndFrame lets those two caches trim, presents, and sets the flag that Capture
 * needs.
 */
#include "backends/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/TextFit.h"

namespace backends::sdl {

namespace {

std::uint8_t ToByte(float channel) {
    if (!(channel > 0.0F)) {
        return 0;  // also NaN
    }
    // Capping at 1 before scaling keeps the result within a byte: 0.5 gives 127.5, which rounds to
    // 128, and 1.7 gives 255.
    return static_cast<std::uint8_t>(std::lround(std::min(channel, 1.0F) * 255.0F));
}

Rgba8 ToRgba(engine::Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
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
Rgba8 BarColor(engine::Color clear) {
    return ToRgba({clear.r * 0.82F, clear.g * 0.82F, clear.b * 0.82F, 1.0F});
}

}  // namespace

SdlRenderer::SdlRenderer(std::unique_ptr<Canvas> canvas, const Paths& paths,
                         const LogicalViewport& viewport)
    : canvas_(std::move(canvas)),
      viewport_(viewport),
      texts_(paths.fontFile),
      sprites_(paths.spritesDir),
      clip_(viewport.gameArea()) {}

SdlRenderer::~SdlRenderer() = default;

// Clearing hasFrame_ makes Capture return nothing until a frame has been completed at the new
// size. The clip stays as it was until the next BeginFrame sets it from the new viewport.
void SdlRenderer::SetViewport(const LogicalViewport& viewport) {
    viewport_ = viewport;
    canvas_->Resize(viewport.pixelWidth(), viewport.pixelHeight());
    hasFrame_ = false;
    discs_.Clear();
    texts_.Clear();
    sprites_.Clear();
}

void SdlRenderer::ResetTextures() {
    canvas_->ResetTextures();
    hasFrame_ = false;
    discs_.Clear();
    texts_.Clear();
    sprites_.Clear();
}

void SdlRenderer::BeginFrame(engine::Color clear) {
    ++frame_;
    inFrame_ = true;
    // The stack starts empty, so the game area set as the clip below is the outermost limit for
    // every PushClip of this frame.
    clips_.clear();
    canvas_->BeginFrame();
    // The bar colour covers the whole canvas first and the game area is painted over it, so the
    // bars need no rectangles of their own.
    canvas_->Clear({0, 0, canvas_->width(), canvas_->height()}, BarColor(clear));
    canvas_->Clear(viewport_.gameArea(), ToRgba(clear));
    SetClip(viewport_.gameArea());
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
    // Trimming runs after the last draw of the frame, when no pointer obtained from Get is still
    // in use here.
    texts_.EndFrame(frame_);
    sprites_.EndFrame(frame_);
    canvas_->Present();
    inFrame_ = false;
    hasFrame_ = true;
}

void SdlRenderer::PushClip(const engine::Rect& rect) {
    // clip_ is already the top of the stack, or the game area when the stack is empty, so a nested
    // clip can only narrow: with 0 to 100 in force, pushing 50 to 150 leaves 50 to 100.
    clips_.push_back(viewport_.ToPixels(rect).Intersect(clip_));
    SetClip(clips_.back());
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
    SetClip(clips_.empty() ? viewport_.gameArea() : clips_.back());
}

void SdlRenderer::SetClip(const PixelRect& clip) {
    clip_ = clip;
    canvas_->SetClip(clip);
}

// Copies one to one: the source size is also the size tested at the destination, so rasters must
// arrive already at their final pixel size.
void SdlRenderer::Draw(const Raster& raster, const PixelRect& source, int x, int y, Rgba8 tint) {
    if (Visible({x, y, source.w, source.h})) {
        canvas_->Draw(raster, source, x, y, tint);
    }
}

void SdlRenderer::FillRoundedRect(const engine::Rect& rect, float radius, engine::Color color) {
    const PixelRect area = viewport_.ToPixels(rect);
    const Rgba8 c = ToRgba(color);
    if (c.a == 0 || !Visible(area)) {
        return;
    }
    // A negative, infinite or NaN radius gives square corners. The cap on the next line keeps the
    // rounded value within int.
    const float wanted = std::isfinite(radius) ? std::max(viewport_.ToPixels(radius), 0.0F) : 0.0F;
    // Half of each side is the limit, so opposite corners never overlap: a 100 by 40 area with a
    // wanted radius of 30 gets r = 20, and the middle band then has height 0.
    const int r =
        std::min({static_cast<int>(std::lround(std::min(wanted, 1.0e6F))), area.w / 2, area.h / 2});
    const Raster* disc = r > 0 ? discs_.Get(r) : nullptr;
    if (disc == nullptr) {
        canvas_->Fill(area, c);
        return;
    }
    // Four corner quarters of the disc, and three bands between them that never overlap (a
    // translucent fill must not be blended twice anywhere).
    Draw(*disc, {0, 0, r, r}, area.x, area.y, c);
    Draw(*disc, {r, 0, r, r}, area.right() - r, area.y, c);
    Draw(*disc, {0, r, r, r}, area.x, area.bottom() - r, c);
    Draw(*disc, {r, r, r, r}, area.right() - r, area.bottom() - r, c);
    // For a 100 by 40 area with r = 10, the top and bottom bands are 80 by 10 between the corners,
    // and the middle one is 100 by 20 at full width.
    canvas_->Fill({area.x + r, area.y, area.w - 2 * r, r}, c);
    canvas_->Fill({area.x, area.y + r, area.w, area.h - 2 * r}, c);
    canvas_->Fill({area.x + r, area.bottom() - r, area.w - 2 * r, r}, c);
}

void SdlRenderer::DrawImage(std::string_view sprite, const engine::Rect& rect,
                            engine::Color color) {
    const PixelRect area = viewport_.ToPixels(rect);
    const Rgba8 c = ToRgba(color);
    if (c.a == 0 || !Visible(area)) {
        return;
    }
    const SpriteCache::Entry* entry = sprites_.Get(sprite, area.w, area.h, frame_);
    if (entry == nullptr) {
        return;
    }
    const Raster& picture = entry->raster;
    // The picture may be smaller than the area because its aspect is kept, so it is centred: 60
    // pixels wide in an area of 100 starts 20 in.
    Draw(picture, {0, 0, picture.width, picture.height}, area.x + (area.w - picture.width) / 2,
         area.y + (area.h - picture.height) / 2, c);
}

void SdlRenderer::DrawText(std::string_view text, const engine::Rect& rect, float fontSize,
                           engine::Color color, engine::TextAlign align) {
    const Rgba8 c = ToRgba(color);
    // Only the clip is tested here, not the box; Draw later tests the rectangle the finished text
    // really covers. The negated comparison also turns away a NaN size.
    if (c.a == 0 || clip_.empty() || !(fontSize > 0.0F)) {
        return;
    }
    const PixelRect area = viewport_.ToPixels(rect);
    const auto whole = [this](float size) {
        return static_cast<int>(std::lround(std::min(viewport_.ToPixels(size), 1.0e6F)));
    };
    const TextCache::Align horizontal = Horizontal(align);
    // Text fits its box: shrunk first, wrapped only at the smallest legible size. The floor
    // is chosen in screen units, so a small window shrinks it with everything else.
    const TextCache::Request request{whole(fontSize), whole(engine::MinimumTextSize(fontSize)),
                                     area.w, area.h, horizontal};
    const TextCache::Run* run = texts_.Get(text, request, frame_);
    if (run == nullptr) {
        return;
    }
    const Raster& lines = run->raster;
    // Centring is the default for both axes. Text taller than its box gets a negative offset and
    // spills evenly: 50 pixels in a box of 40 starts 5 above it.
    int x = area.x + (area.w - lines.width) / 2;
    if (horizontal == TextCache::Align::Left) {
        x = area.x;
    } else if (horizontal == TextCache::Align::Right) {
        x = area.right() - lines.width;
    }
    int y = area.y + (area.h - lines.height) / 2;
    if (VerticalOf(align) == Vertical::Upper) {
        y = area.y;
    } else if (VerticalOf(align) == Vertical::Lower) {
        y = area.bottom() - lines.height;
    }
    Draw(lines, {0, 0, lines.width, lines.height}, x, y, c);
}

std::optional<PixelImage> SdlRenderer::Capture() {
    // While a frame is open the canvas holds an unfinished picture, so nothing is read between
    // BeginFrame and EndFrame.
    if (!hasFrame_ || inFrame_) {
        return std::nullopt;
    }
    return canvas_->Read(viewport_.gameArea());
}

}  // namespace backends::sdl
