#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace backends::sdl {

// A captured frame or a loaded picture: 8-bit straight RGBA, rows top to bottom.
struct PixelImage {
    struct Pixel {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
        constexpr bool operator==(const Pixel&) const = default;
    };

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    bool empty() const { return width <= 0 || height <= 0; }
    // Out-of-range coordinates read as a transparent black pixel.
    Pixel At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return {};
        }
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x)) *
                              4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

// Reads a PNG (or any picture SDL_image knows) as RGBA; nothing when it cannot be read.
std::optional<PixelImage> ReadPicture(const std::filesystem::path& file);

}  // namespace backends::sdl
