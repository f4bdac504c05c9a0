/*
 * Draws rectangles and tinted rasters through an SDL renderer, gathering each frame in a target
 * texture. BeginFrame aims the renderer at that texture, the drawing calls go to whatever target
 * is current, and Present aims back at the window, copies the texture over and shows it. When the
 * texture cannot be made, frame_ is null: drawing goes straight to the window and Read returns
 * nothing. A raster's own texture is made when first drawn and kept on the raster.
 */
#include "backends/sdl/GpuCanvas.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace backends::sdl {

namespace {

SDL_Rect ToSdl(const PixelRect& r) {
    return {r.x, r.y, r.w, r.h};
}

}  // namespace

GpuCanvas::GpuCanvas(SDL_Renderer* renderer, int width, int height) : renderer_(renderer) {
    Resize(width, height);
}

void GpuCanvas::Resize(int width, int height) {
    // A texture cannot have a zero side, so a 0 x 0 window still gets a 1 x 1 frame.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    MakeFrame();
}

void GpuCanvas::MakeFrame() {
    frame_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   width_, height_));
    if (!frame_) {
        if (!warned_) {
            warned_ = true;
            engine::Debug::LogWarning(std::string("Frames go straight to the window (") +
                                      SDL_GetError() + "); screenshots are unavailable");
        }
        return;
    }
    // The copy in Present must replace the window's pixels; blending would let them show through
    // wherever the frame's alpha is below 255.
    SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
}

void GpuCanvas::ResetTextures() {
    MakeFrame();
}

void GpuCanvas::BeginFrame() {
    if (frame_) {
        SDL_SetRenderTarget(renderer_, frame_.get());
    }
}

void GpuCanvas::Clear(const PixelRect& area, Rgba8 color) {
    // Clearing ignores the clip and leaves it off, so clipped drawing afterwards needs a new
    // SetClip.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    const SDL_Rect r = ToSdl(area);
    SDL_RenderFillRect(renderer_, &r);
}

void GpuCanvas::SetClip(const PixelRect& clip) {
    const SDL_Rect r = ToSdl(clip);
    SDL_RenderSetClipRect(renderer_, &r);  // an empty one lets nothing through
}

void GpuCanvas::Fill(const PixelRect& area, Rgba8 color) {
    SDL_SetRenderDrawBlendMode(renderer_,
                               color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    const SDL_Rect r = ToSdl(area);
    SDL_RenderFillRect(renderer_, &r);
}

SDL_Texture* GpuCanvas::TextureOf(const Raster& raster) {
    if (raster.texture || raster.empty()) {
        return raster.texture.get();
    }
    std::vector<std::uint32_t> white;
    const std::uint32_t* pixels = raster.argb.data();
    if (raster.kind == Raster::Kind::Coverage) {
        white.resize(raster.coverage.size());
        // Coverage becomes the alpha of a white pixel, so 128 turns into 0x80FFFFFF; the colour
        // mod multiplies that white by the tint, which yields the tint itself.
        std::transform(raster.coverage.begin(), raster.coverage.end(), white.begin(),
                       [](std::uint8_t c) { return (std::uint32_t{c} << 24U) | 0x00FFFFFFU; });
        pixels = white.data();
    }
    raster.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, raster.width, raster.height));
    if (raster.texture) {
        SDL_UpdateTexture(raster.texture.get(), nullptr, pixels, raster.width * 4);
        SDL_SetTextureBlendMode(raster.texture.get(), SDL_BLENDMODE_BLEND);
    }
    return raster.texture.get();
}

void GpuCanvas::Draw(const Raster& raster, const PixelRect& source, int x, int y, Rgba8 tint) {
    SDL_Texture* texture = TextureOf(raster);
    if (texture == nullptr) {
        return;
    }
    // Mods stay on the texture between draws and one raster may appear in several colours, so both
    // are set each time.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const SDL_Rect from = ToSdl(source);
    const SDL_Rect to{x, y, source.w, source.h};
    SDL_RenderCopy(renderer_, texture, &from, &to);
}

void GpuCanvas::Present() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (frame_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

std::optional<PixelImage> GpuCanvas::Read(const PixelRect& area) {
    // Parts outside the canvas are cut off, so the image can be smaller than asked: {-10, 0, 50,
    // 20} on a large canvas gives 40 x 20.
    const PixelRect a = area.Intersect({0, 0, width_, height_});
    if (!frame_ || a.empty()) {
        return std::nullopt;
    }
    PixelImage image;
    image.width = a.w;
    image.height = a.h;
    image.rgba.resize(static_cast<std::size_t>(a.w) * static_cast<std::size_t>(a.h) * 4);
    SDL_SetRenderTarget(renderer_, frame_.get());
    const SDL_Rect r = ToSdl(a);
    const int status =
        SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), a.w * 4);
    // Read belongs outside BeginFrame and Present: it leaves the window as the target, whatever
    // was set before.
    SDL_SetRenderTarget(renderer_, nullptr);
    if (status != 0) {
        engine::Debug::LogWarning(std::string("Reading the frame failed: ") + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

}  // namespace backends::sdl
