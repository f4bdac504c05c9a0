/*
 * Value types for 2D vectors, colours and rectangles, with arithmetic done in floats. Operations
 * return new values, except += which changes its left side. Interpolation factors are not clamped
 * and a rectangle's size is not checked for being negative.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.0F;
    float y = 0.0F;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    // Compares the floats exactly, with no tolerance, so values reached by different arithmetic
    // may differ.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }

    // A t outside 0..1 extrapolates: from (0, 0) to (10, 20), 0.25 gives (2.5, 5) and 1.5 gives
    // (15, 30).
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

// Straight (not premultiplied) RGBA, each channel 0..1.
struct Color {
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;

    constexpr bool operator==(const Color&) const = default;

    static constexpr Color Lerp(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
                p.a + (q.a - p.a) * t};
    }
    // Reads 0xRRGGBB and ignores higher bits, so alpha comes only from the second argument:
    // 0xFF8000 gives r = 1, g = 128/255, b = 0.
    static constexpr Color Rgb(unsigned hex, float alpha = 1.0F) {
        return {static_cast<float>((hex >> 16U) & 0xFFU) / 255.0F,
                static_cast<float>((hex >> 8U) & 0xFFU) / 255.0F,
                static_cast<float>(hex & 0xFFU) / 255.0F, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Screen-space rectangle; y grows downwards, as on the screen.
struct Rect {
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;

    // Left and top edges are inside, right and bottom are not, so a point on an edge shared by two
    // neighbours belongs to one of them.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // Strict comparisons: rectangles that merely touch along an edge do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    constexpr Rect Intersect(const Rect& o) const {
        const float left = std::max(x, o.x);
        const float top = std::max(y, o.y);
        const float right = std::min(x + width, o.x + o.width);
        const float bottom = std::min(y + height, o.y + o.height);
        // Disjoint inputs would give a negative size, so it stops at 0: spans 0..10 and 15..20
        // give left 15, width 0.
        return {left, top, std::max(0.0F, right - left), std::max(0.0F, bottom - top)};
    }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
