#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "backends/sdl/CacheEviction.h"
#include "backends/sdl/Raster.h"
#include "backends/sdl/SdlHandles.h"

namespace backends::sdl {

// Rendered runs of text: each distinct (text, pixel size, wrap width, alignment) is rasterised
// once as a coverage mask and reused, tinted per draw, for as long as frames keep drawing it.
// A scrolling board of thousands of tiles draws from nine digit rasters.
class TextCache {
  public:
    enum class Align { Left, Center, Right };

    struct Run {
        Raster raster;  // empty: nothing to draw (blank text)
        std::uint64_t lastUsed = 0;
    };

    static constexpr std::size_t kCapacity = 1024;

    // Logs an error (once) and draws no text when the font cannot be opened.
    explicit TextCache(const std::filesystem::path& fontFile);

    bool ready() const { return font_ != nullptr; }

    // Lines longer than `wrapWidth` pixels wrap at word boundaries (0: only at line breaks);
    // `align` places the lines of wrapped text against each other.
    const Run* Get(std::string_view text, int pixelSize, int wrapWidth, Align align,
                   std::uint64_t frame);
    void EndFrame(std::uint64_t frame);
    void Clear() { runs_.clear(); }
    std::size_t size() const { return runs_.size(); }

  private:
    struct Key {
        std::string text;
        int pixelSize = 0;
        int wrapWidth = 0;
        Align align = Align::Left;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    Run Render(const Key& key);

    SdlPtr<TTF_Font> font_;
    int fontSize_ = 0;
    std::unordered_map<Key, Run, KeyHash> runs_;
    Key probe_;  // reused for lookups, so a hit allocates nothing
};

}  // namespace backends::sdl
