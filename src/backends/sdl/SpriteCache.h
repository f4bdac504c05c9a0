#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "backends/sdl/CacheEviction.h"
#include "backends/sdl/Raster.h"

namespace backends::sdl {

// SVG sprites from one folder (`name` + ".svg"), rasterised at the exact pixel size they are
// drawn at, so they stay sharp at any window size. Each file is read once; each (sprite, size)
// is rasterised once and kept while frames draw it. A sprite that is missing or cannot be
// read is reported once and then drawn as nothing.
class SpriteCache {
  public:
    struct Entry {
        Raster raster;  // empty: the sprite could not be rasterised. May be smaller than asked
                        // on one axis: the picture keeps its aspect.
        std::uint64_t lastUsed = 0;
    };

    static constexpr std::size_t kCapacity = 256;
    static constexpr int kMaxSide = 4096;

    explicit SpriteCache(std::filesystem::path directory);

    const Entry* Get(std::string_view name, int width, int height, std::uint64_t frame);
    void EndFrame(std::uint64_t frame);
    void Clear() { rasters_.clear(); }
    std::size_t size() const { return rasters_.size(); }

  private:
    struct Key {
        std::string name;
        int width = 0;
        int height = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    // The file's bytes, or null when it is missing (warned about once).
    const std::vector<char>* File(const std::string& name);
    Entry Rasterize(const std::string& name, const std::vector<char>& svg, int width, int height);

    std::filesystem::path directory_;
    std::unordered_map<std::string, std::optional<std::vector<char>>> files_;
    std::unordered_map<Key, Entry, KeyHash> rasters_;
    std::unordered_set<std::string> broken_;  // read but not drawable: warned already
    Key probe_;
};

}  // namespace backends::sdl
