#pragma once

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

}  // namespace scenes
