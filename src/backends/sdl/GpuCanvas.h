#pragma once

#include "backends/sdl/Canvas.h"
#include "backends/sdl/SdlHandles.h"

namespace backends::sdl {

// A canvas on an accelerated SDL renderer. Rasters become textures on first draw (white
// coverage masks tinted by colour mod, sprites in their own colours); the frame is drawn into
// a target texture and then copied to the window, so it can still be read once presented
// (the window's own buffer is undefined by then).
class GpuCanvas final : public Canvas {
  public:
    GpuCanvas(SDL_Renderer* renderer, int width, int height);

    int width() const override { return width_; }
    int height() const override { return height_; }
    void Resize(int width, int height) override;

    void BeginFrame() override;
    void Clear(const PixelRect& area, Rgba8 color) override;
    void SetClip(const PixelRect& clip) override;
    void Fill(const PixelRect& area, Rgba8 color) override;
    void Draw(const Raster& raster, const PixelRect& source, int x, int y, Rgba8 tint) override;
    void Present() override;
    std::optional<PixelImage> Read(const PixelRect& area) override;
    void ResetTextures() override;

  private:
    SDL_Texture* TextureOf(const Raster& raster);
    void MakeFrame();

    SDL_Renderer* renderer_;
    SdlPtr<SDL_Texture> frame_;
    int width_ = 0;
    int height_ = 0;
    bool warned_ = false;
};

}  // namespace backends::sdl
