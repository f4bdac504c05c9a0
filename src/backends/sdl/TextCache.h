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

// Rendered runs of text: each distinct (text, pixel size, box, alignment) is fitted to its box
// and rasterised once as a coverage mask, then reused, tinted per draw, for as long as frames
// keep drawing it: a text is measured only when it first shows in a box. A scrolling board of
// thousands of tiles draws from nine digit rasters.
class TextCache {
  public:
    enum class Align { Left, Center, Right };

    struct Run {
        Raster raster;      // empty: nothing to draw (blank text)
        int pixelSize = 0;  // the size it was fitted to
        int lines = 0;
        std::uint64_t lastUsed = 0;
    };

    static constexpr std::size_t kCapacity = 1024;

    // Logs an error (once) and draws no text when the font cannot be opened.
    explicit TextCache(const std::filesystem::path& fontFile);

    bool ready() const { return font_ != nullptr; }

    // The size a text asks for and the least it may shrink to, and the box (in pixels) it must
    // fit; a box narrower than `pixelSize` (a label mid-animation) is not fitted at all.
    struct Request {
        int pixelSize = 0;
        int minPixelSize = 0;
        int boxWidth = 0;
        int boxHeight = 0;
        Align align = Align::Left;  // places the lines of wrapped text against each other
        bool operator==(const Request&) const = default;
    };

    const Run* Get(std::string_view text, const Request& request, std::uint64_t frame);
    void EndFrame(std::uint64_t frame);
    void Clear() { runs_.clear(); }
    std::size_t size() const { return runs_.size(); }

  private:
    struct Key {
        std::string text;
        Request request;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    class Measurer;

    Run Render(const Key& key);
    bool SetSize(int pixelSize);

    SdlPtr<TTF_Font> font_;
    int fontSize_ = 0;
    std::unordered_map<Key, Run, KeyHash> runs_;
    Key probe_;         // reused for lookups, so a hit allocates nothing
    std::string line_;  // the measured line, terminated for SDL_ttf
};

}  // namespace backends::sdl
