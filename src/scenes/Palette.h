#pragma once

#include <array>
#include <utility>

#include "engine/core/Math.h"

namespace scenes {

// One calm palette for the whole game: warm paper, white tiles, slate digits, teal actions.
struct Palette {
    static constexpr engine::Color Paper = engine::Color::Rgb(0xF4F1EA);
    static constexpr engine::Color Bar = engine::Color::Rgb(0xFFFFFF);
    static constexpr engine::Color Tile = engine::Color::Rgb(0xFFFFFF);
    static constexpr engine::Color TileShade = engine::Color::Rgb(0xE6E1D6);
    static constexpr engine::Color Digit = engine::Color::Rgb(0x2E3A59);
    static constexpr engine::Color Highlight = engine::Color::Rgb(0xFFE08A);
    static constexpr engine::Color DeleteStart = engine::Color::Rgb(0xFFD54F);
    static constexpr engine::Color DeleteMid = engine::Color::Rgb(0xFF8A65);
    static constexpr engine::Color Accent = engine::Color::Rgb(0x3AAFA9);
    static constexpr engine::Color AccentDark = engine::Color::Rgb(0x2B7A78);
    static constexpr engine::Color Ink = engine::Color::Rgb(0x17252A);
    static constexpr engine::Color Muted = engine::Color::Rgb(0x8A94A6);
    static constexpr engine::Color Badge = engine::Color::Rgb(0xEF6F6C);
    static constexpr engine::Color Shadow = engine::Color::Rgb(0x17252A, 0.45F);
    static constexpr engine::Color White = engine::Color::Rgb(0xFFFFFF);
};

// The high-contrast theme: near-black on white and grey, one bold blue for actions, and tile
// states told apart by frames and strokes as well as by colour.
struct ContrastPalette {
    static constexpr engine::Color Paper = engine::Color::Rgb(0xEBEBEB);
    static constexpr engine::Color Ink = engine::Color::Rgb(0x000000);
    static constexpr engine::Color Muted = engine::Color::Rgb(0x3A3A3A);
    static constexpr engine::Color Accent = engine::Color::Rgb(0x0047AB);
    static constexpr engine::Color AccentDark = engine::Color::Rgb(0x002D6E);
    static constexpr engine::Color Highlight = engine::Color::Rgb(0xFFD400);
    static constexpr engine::Color Badge = engine::Color::Rgb(0xB00020);
    static constexpr engine::Color Shadow = engine::Color::Rgb(0x000000, 0.7F);
    static constexpr engine::Color TileFrame = engine::Color::Rgb(0x000000);
    static constexpr engine::Color LockedFrame = engine::Color::Rgb(0x6E6E6E);

    // Each usual colour of the interface and the one it takes in high contrast.
    static constexpr std::array<std::pair<engine::Color, engine::Color>, 8> Swaps = {{
        {Palette::Paper, Paper},
        {Palette::Ink, Ink},
        {Palette::Digit, Ink},
        {Palette::Muted, Muted},
        {Palette::Accent, Accent},
        {Palette::AccentDark, AccentDark},
        {Palette::Badge, Badge},
        {Palette::Shadow, Shadow},
    }};
};

}  // namespace scenes
