#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "backends/sdl/Canvas.h"
#include "backends/sdl/DiscCache.h"
#include "backends/sdl/LogicalViewport.h"
#include "backends/sdl/PixelImage.h"
#include "backends/sdl/SpriteCache.h"
#include "backends/sdl/TextCache.h"
#include "engine/platform/IRenderer.h"

namespace backends::sdl {

// The engine's drawing calls on a canvas. Logical rectangles become whole device pixels
// through the viewport; shapes, sprites and text are rasterised at the size they are drawn
// at, cached, and tinted per draw. The clip stack intersects, and what lies outside the clip
// is not even handed to the canvas.
class SdlRenderer final : public engine::IRenderer {
  public:
    struct Paths {
        std::filesystem::path spritesDir;
        std::filesystem::path fontFile;
    };

    SdlRenderer(std::unique_ptr<Canvas> canvas, const Paths& paths,
                const LogicalViewport& viewport);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // The window's drawable size changed: new pixel sizes, so every cached raster goes.
    void SetViewport(const LogicalViewport& viewport);
    // The driver lost its textures (a device reset): make everything again on demand.
    void ResetTextures();
    const LogicalViewport& viewport() const { return viewport_; }

    // The game's pixels of the last completed frame; nothing before the first one.
    std::optional<PixelImage> Capture();

    void BeginFrame(engine::Color clear) override;
    void FillRoundedRect(const engine::Rect& rect, float radius, engine::Color color) override;
    void DrawImage(std::string_view sprite, const engine::Rect& rect, engine::Color color) override;
    void DrawText(std::string_view text, const engine::Rect& rect, float fontSize,
                  engine::Color color, engine::TextAlign align) override;
    void PushClip(const engine::Rect& rect) override;
    void PopClip() override;
    void EndFrame() override;

    std::size_t cachedTexts() const { return texts_.size(); }
    std::size_t cachedSprites() const { return sprites_.size(); }

  private:
    void SetClip(const PixelRect& clip);
    // False when nothing of `area` can show under the current clip.
    bool Visible(const PixelRect& area) const { return !area.empty() && area.Overlaps(clip_); }
    void Draw(const Raster& raster, const PixelRect& source, int x, int y, Rgba8 tint);

    std::unique_ptr<Canvas> canvas_;
    LogicalViewport viewport_;
    DiscCache discs_;
    TextCache texts_;
    SpriteCache sprites_;
    std::vector<PixelRect> clips_;
    PixelRect clip_;
    std::uint64_t frame_ = 0;
    bool inFrame_ = false;
    bool hasFrame_ = false;
    bool warnedClipUnderflow_ = false;
    bool warnedClipLeftOpen_ = false;
};

}  // namespace backends::sdl
