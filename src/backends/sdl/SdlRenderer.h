#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "backends/sdl/DiscCache.h"
#include "backends/sdl/LogicalViewport.h"
#include "backends/sdl/PixelImage.h"
#include "backends/sdl/SdlHandles.h"
#include "backends/sdl/SpriteCache.h"
#include "backends/sdl/TextCache.h"
#include "engine/platform/IRenderer.h"

namespace backends::sdl {

// The engine's drawing calls on an SDL renderer. Logical rectangles become whole device
// pixels through the viewport; shapes, sprites and text are rasterised at the size they are
// drawn at and cached as white textures tinted per draw.
//
// In a window each frame is drawn into a texture and then copied to the screen, so the last
// completed frame can still be read after it was presented (the screen's own buffer is
// undefined by then). Offscreen, the renderer's surface is the frame.
class SdlRenderer final : public engine::IRenderer {
  public:
    struct Paths {
        std::filesystem::path spritesDir;
        std::filesystem::path fontFile;
    };

    SdlRenderer(SDL_Renderer* renderer, bool toWindow, const Paths& paths,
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
    void MakeFrameTexture();
    void ApplyClip();
    // False when nothing of `area` can show under the current clip.
    bool Visible(const PixelRect& area) const;
    void Fill(const PixelRect& area, SDL_Color color);
    void Blit(SDL_Texture* texture, const SDL_Rect* source, const PixelRect& target,
              SDL_Color color);

    SDL_Renderer* renderer_;
    bool toWindow_;
    LogicalViewport viewport_;
    DiscCache discs_;
    TextCache texts_;
    SpriteCache sprites_;
    SdlPtr<SDL_Texture> frameTexture_;  // window mode only
    std::vector<PixelRect> clips_;
    PixelRect clip_;
    std::uint64_t frame_ = 0;
    bool inFrame_ = false;
    bool hasFrame_ = false;
    bool warnedClipUnderflow_ = false;
    bool warnedClipLeftOpen_ = false;
};

}  // namespace backends::sdl
