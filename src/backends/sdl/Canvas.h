#pragma once

#include <optional>

#include "backends/sdl/PixelImage.h"
#include "backends/sdl/PixelRect.h"
#include "backends/sdl/Raster.h"

namespace backends::sdl {

// The few primitives a frame is made of, in device pixels, with straight-alpha "over"
// blending. SdlRenderer turns the engine's calls into these; a canvas only rasterises.
class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // A new size for the drawing target; what was drawn is gone.
    virtual void Resize(int width, int height) = 0;

    virtual void BeginFrame() = 0;
    // Sets the pixels of `area` to `color` exactly (no blending, no clip).
    virtual void Clear(const PixelRect& area, Rgba8 color) = 0;
    // Drawing below touches only pixels inside the clip.
    virtual void SetClip(const PixelRect& clip) = 0;
    virtual void Fill(const PixelRect& area, Rgba8 color) = 0;
    // The `source` part of the raster with its top-left corner at (x, y), tinted by `tint`.
    virtual void Draw(const Raster& raster, const PixelRect& source, int x, int y, Rgba8 tint) = 0;
    // Shows the frame (in a window) and keeps it readable.
    virtual void Present() = 0;
    // Pixels of the last presented frame.
    virtual std::optional<PixelImage> Read(const PixelRect& area) = 0;
    // The driver dropped its textures: drop the frame's too (rasters are remade by the caches).
    virtual void ResetTextures() {}
};

}  // namespace backends::sdl
