/*
 * Supplies sprites as rasters at the exact pixel box asked for, keeping two levels of results. Get
 * looks up name and size in rasters_; on a miss, File supplies the SVG bytes, read from disk once
 * per name, and Rasterize draws them. Failures are stored at both levels, so a bad sprite does not
 * cost a new attempt on each draw. EndFrame trims only the rasters, so an evicted size is redrawn
 * from the bytes in memory.
 */
#include "backends/sdl/SpriteCache.h"

#include <SDL_image.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "backends/sdl/SdlHandles.h"
#include "backends/sdl/SurfacePixels.h"
#include "engine/core/Log.h"

namespace backends::sdl {

namespace {

// Sprite names come from design data; one that climbs out of the folder is a typo at best.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find("..") == std::string::npos && name.front() != '/' &&
           name.find('\\') == std::string::npos;
}

}  // namespace

std::size_t SpriteCache::KeyHash::operator()(const Key& key) const {
    std::size_t h = std::hash<std::string>{}(key.name);
    // Different multipliers for the two sides keep 20 by 40 and 40 by 20 from cancelling into the
    // same hash.
    h ^= static_cast<std::size_t>(key.width) * std::size_t{0x9E3779B97F4A7C15U};
    h ^= static_cast<std::size_t>(key.height) * std::size_t{0xC2B2AE3D27D4EB4FU};
    return h;
}

SpriteCache::SpriteCache(std::filesystem::path directory) : directory_(std::move(directory)) {}

const std::vector<char>* SpriteCache::File(const std::string& name) {
    if (const auto it = files_.find(name); it != files_.end()) {
        return it->second ? &*it->second : nullptr;
    }
    std::optional<std::vector<char>> bytes;
    if (IsPlainName(name)) {
        std::ifstream in(directory_ / (name + ".svg"), std::ios::binary);
        if (in) {
            bytes.emplace(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    // An unsuitable name, an unreadable file and an empty one all end as a stored nullopt, so the
    // warning appears once per name.
    if (!bytes || bytes->empty()) {
        engine::Debug::LogWarning("Sprite \"" + name + "\" not found in " + directory_.string() +
                                  "; drawing nothing for it");
        bytes.reset();
    }
    const auto it = files_.emplace(name, std::move(bytes)).first;
    return it->second ? &*it->second : nullptr;
}

SpriteCache::Entry SpriteCache::Rasterize(const std::string& name, const std::vector<char>& svg,
                                          int width, int height) {
    Entry result;
    // The stream reads svg in place without copying, so the bytes must outlive the load; the
    // loader leaves the stream open, hence the close below.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // The loader keeps the picture's aspect inside the box it is given.
    SdlPtr<SDL_Surface> surface(source != nullptr ? IMG_LoadSizedSVG_RW(source, width, height)
                                                  : nullptr);
    if (source != nullptr) {
        SDL_RWclose(source);
    }
    if (surface) {
        result.raster = ColorsOf(surface.get());
    }
    if (result.raster.empty()) {
        // The set is keyed by name alone, so a sprite that fails at several sizes warns once.
        if (broken_.insert(name).second) {
            engine::Debug::LogWarning("Sprite \"" + name + "\" could not be drawn (" +
                                      IMG_GetError() + ")");
        }
        return result;
    }
    return result;
}

const SpriteCache::Entry* SpriteCache::Get(std::string_view name, int width, int height,
                                           std::uint64_t frame) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return nullptr;
    }
    // The member key is reused so that a hit need not build a new string; emplace copies it on a
    // miss.
    probe_.name.assign(name);
    probe_.width = width;
    probe_.height = height;
    auto it = rasters_.find(probe_);
    if (it == rasters_.end()) {
        const std::vector<char>* svg = File(probe_.name);
        if (svg == nullptr) {
            return nullptr;
        }
        it = rasters_.emplace(probe_, Rasterize(probe_.name, *svg, width, height)).first;
    }
    it->second.lastUsed = frame;
    // An empty raster marks a failed drawing. It is stamped like the others but reported as null.
    return it->second.raster.empty() ? nullptr : &it->second;
}

void SpriteCache::EndFrame(std::uint64_t frame) {
    EvictStale(rasters_, frame, kCapacity);
}

}  // namespace backends::sdl
