#pragma once

#include <cstdint>
#include <vector>

#include "backends/sdl/Canvas.h"
#include "backends/sdl/SdlHandles.h"

namespace backends::sdl {

// A software canvas: the frame is an ARGB pixel buffer that this class blends into itself.
// SDL's own software renderer spends most of its time in per-call overhead and a slow fill
// for widths that are not a multiple of 16 pixels, which is every tile; a plain loop over the
// rows is an order of magnitude faster. Offscreen it presents nowhere; in a window whose
// renderer has no GPU, Present uploads the buffer to a streaming texture and shows it.
class PixelCanvas final : public Canvas {
  public:
    // `presenter` may be null (offscreen).
    PixelCanvas(SDL_Renderer* presenter, int width, int height);

    int width() const override { return width_; }
    int height() const override { return height_; }
    void Resize(int width, int height) override;

    void BeginFrame() override {}
    void Clear(const PixelRect& area, Rgba8 color) override;
    void SetClip(const PixelRect& clip) override { clip_ = clip.Intersect(Bounds()); }
    void Fill(const PixelRect& area, Rgba8 color) override;
    void Draw(const Raster& raster, const PixelRect& source, int x, int y, Rgba8 tint) override;
    void Present() override;
    std::optional<PixelImage> Read(const PixelRect& area) override;
    void ResetTextures() override { stream_.reset(); }

  private:
    PixelRect Bounds() const { return {0, 0, width_, height_}; }
    std::uint32_t* Row(int y) {
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }

    SDL_Renderer* presenter_;
    SdlPtr<SDL_Texture> stream_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;  // 0xAARRGGBB
    PixelRect clip_;
};

}  // namespace backends::sdl
