/*
 * Blends rectangles and rasters into a pixel buffer in memory, row by row. Fill and Draw first cut
 * their area to clip_, which Resize and SetClip keep within the buffer, so the inner loops need no
 * bounds checks. Present uploads the finished buffer through a texture made on demand, and Read
 * copies straight from the buffer, so it works with or without a presenter.
 */
#include "backends/sdl/PixelCanvas.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace backends::sdl {

namespace {

// x / 255, rounded, for x up to 255 * 255.
constexpr std::uint32_t Div255(std::uint32_t x) {
    // Adding x / 256 back in makes up for dividing by 256 instead of 255: 100 * 200 = 20000
    // becomes 20128, then (20128 + 78) >> 8 = 78, and 20000 / 255 is 78.4.
    x += 128U;
    return (x + (x >> 8U)) >> 8U;
}

// Each part must be at most 255, or it spills into the channel above it.
constexpr std::uint32_t Pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24U) | (r << 16U) | (g << 8U) | b;
}

// Straight-alpha "over": the colour (r, g, b) at opacity a onto the pixel.
inline std::uint32_t Over(std::uint32_t dst, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                          std::uint32_t a) {
    // Both shortcuts give what the full sum would; they spare the arithmetic for the empty and
    // solid parts of a mask.
    if (a == 0U) {
        return dst;
    }
    if (a == 255U) {
        return Pack(255U, r, g, b);
    }
    // The weights a and keep add up to 255, so each sum stays within the range Div255 accepts. For
    // example, 200 at opacity 128 over 100 gives (200 * 128 + 100 * 127) / 255 = 150.
    const std::uint32_t keep = 255U - a;
    const std::uint32_t da = dst >> 24U;
    const std::uint32_t dr = (dst >> 16U) & 0xFFU;
    const std::uint32_t dg = (dst >> 8U) & 0xFFU;
    const std::uint32_t db = dst & 0xFFU;
    return Pack(a + Div255(da * keep), Div255(r * a + dr * keep), Div255(g * a + dg * keep),
                Div255(b * a + db * keep));
}

}  // namespace

PixelCanvas::PixelCanvas(SDL_Renderer* presenter, int width, int height) : presenter_(presenter) {
    Resize(width, height);
}

void PixelCanvas::Resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0U);
    // The old clip could reach past the new buffer, and the texture has the old size; Present
    // makes a new one.
    clip_ = Bounds();
    stream_.reset();
}

void PixelCanvas::Clear(const PixelRect& area, Rgba8 color) {
    // Cut to the canvas and not to the clip: clearing reaches outside the current clip.
    const PixelRect a = area.Intersect(Bounds());
    const std::uint32_t value = Pack(color.a, color.r, color.g, color.b);
    for (int y = a.y; y < a.bottom(); ++y) {
        std::fill_n(Row(y) + a.x, a.w, value);
    }
}

void PixelCanvas::Fill(const PixelRect& area, Rgba8 color) {
    const PixelRect a = area.Intersect(clip_);
    if (a.empty() || color.a == 0) {
        return;
    }
    if (color.a == 255) {
        // The area is already cut to the clip, so Clear cannot paint beyond it, and its plain row
        // fill replaces the blending.
        Clear(a, color);
        return;
    }
    for (int y = a.y; y < a.bottom(); ++y) {
        std::uint32_t* row = Row(y) + a.x;
        for (int x = 0; x < a.w; ++x) {
            row[x] = Over(row[x], color.r, color.g, color.b, color.a);
        }
    }
}

void PixelCanvas::Draw(const Raster& raster, const PixelRect& source, int x, int y, Rgba8 tint) {
    const PixelRect src = source.Intersect({0, 0, raster.width, raster.height});
    // Where the source lands, cut to the clip; the source is cut by the same amount.
    const PixelRect dst =
        PixelRect{x + (src.x - source.x), y + (src.y - source.y), src.w, src.h}.Intersect(clip_);
    if (dst.empty() || tint.a == 0) {
        return;
    }
    // Skip in the source what was cut off at the destination: a 20 pixel wide source drawn whole
    // at x = -5 with the clip starting at 0 leaves dst.x = 0 and dst.w = 15, so sx = 0 + (0 - -5)
    // = 5.
    const int sx = src.x + (dst.x - (x + (src.x - source.x)));
    const int sy = src.y + (dst.y - (y + (src.y - source.y)));
    const auto stride = static_cast<std::size_t>(raster.width);
    if (raster.kind == Raster::Kind::Coverage) {
        const bool opaque = tint.a == 255;
        for (int row = 0; row < dst.h; ++row) {
            const std::uint8_t* cover = raster.coverage.data() +
                                        static_cast<std::size_t>(sy + row) * stride +
                                        static_cast<std::size_t>(sx);
            std::uint32_t* out = Row(dst.y + row) + dst.x;
            for (int i = 0; i < dst.w; ++i) {
                const std::uint32_t c = cover[i];
                // Coverage and tint opacity multiply: 128 under a tint alpha of 128 gives 64.
                const std::uint32_t a = opaque ? c : Div255(c * tint.a);
                out[i] = Over(out[i], tint.r, tint.g, tint.b, a);
            }
        }
        return;
    }
    // An opaque white tint would leave each channel unchanged, so the four multiplications per
    // pixel are skipped.
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    for (int row = 0; row < dst.h; ++row) {
        const std::uint32_t* in = raster.argb.data() + static_cast<std::size_t>(sy + row) * stride +
                                  static_cast<std::size_t>(sx);
        std::uint32_t* out = Row(dst.y + row) + dst.x;
        for (int i = 0; i < dst.w; ++i) {
            const std::uint32_t p = in[i];
            std::uint32_t a = p >> 24U;
            std::uint32_t r = (p >> 16U) & 0xFFU;
            std::uint32_t g = (p >> 8U) & 0xFFU;
            std::uint32_t b = p & 0xFFU;
            if (!plain) {
                a = Div255(a * tint.a);
                r = Div255(r * tint.r);
                g = Div255(g * tint.g);
                b = Div255(b * tint.b);
            }
            out[i] = Over(out[i], r, g, b, a);
        }
    }
}

void PixelCanvas::Present() {
    if (presenter_ == nullptr) {
        return;
    }
    // The texture is missing at first and after Resize or ResetTextures. If it cannot be made,
    // this frame is not shown and the next Present tries again.
    if (!stream_) {
        stream_.reset(SDL_CreateTexture(presenter_, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, width_, height_));
        if (!stream_) {
            engine::Debug::LogWarning(std::string("The frame cannot be shown: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(stream_.get(), SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(stream_.get(), nullptr, pixels_.data(), width_ * 4);
    SDL_RenderCopy(presenter_, stream_.get(), nullptr, nullptr);
    SDL_RenderPresent(presenter_);
}

std::optional<PixelImage> PixelCanvas::Read(const PixelRect& area) {
    const PixelRect a = area.Intersect(Bounds());
    if (a.empty()) {
        return std::nullopt;
    }
    PixelImage image;
    image.width = a.w;
    image.height = a.h;
    image.rgba.resize(static_cast<std::size_t>(a.w) * static_cast<std::size_t>(a.h) * 4);
    std::size_t o = 0;
    for (int y = a.y; y < a.bottom(); ++y) {
        const std::uint32_t* row = Row(y) + a.x;
        for (int x = 0; x < a.w; ++x) {
            const std::uint32_t p = row[x];
            // The casts keep the lowest byte, so 0x80102030 is stored as 10 20 30 80: red, green,
            // blue, alpha.
            image.rgba[o++] = static_cast<std::uint8_t>(p >> 16U);
            image.rgba[o++] = static_cast<std::uint8_t>(p >> 8U);
            image.rgba[o++] = static_cast<std::uint8_t>(p);
            image.rgba[o++] = static_cast<std::uint8_t>(p >> 24U);
        }
    }
    return image;
}

}  // namespace backends::sdl
