#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "backends/sdl/SdlPlatform.h"

namespace testing_support {

using Pixel = backends::sdl::PixelImage::Pixel;

// The SDL platform with no window, at the game's 540 x 960, drawing the shipped sprites. A
// test is skipped (with SDL's reason) only where SDL has no driver at all.
class OffscreenTest : public testing::Test {
  protected:
    static backends::sdl::SdlOptions Options() {
        backends::sdl::SdlOptions options;
        options.offscreen = true;
        options.audio = false;
        options.spritesDir = std::string(NUMBERS_ASSETS_DIR) + "/sprites";
        return options;
    }

    void SetUp() override { Open(Options()); }

    void Open(const backends::sdl::SdlOptions& options) {
        std::string error;
        platform = backends::sdl::SdlPlatform::Create(options, &error);
        if (!platform) {
            GTEST_SKIP() << "no SDL driver: " << error;
        }
    }

    engine::IRenderer& renderer() { return platform->renderer(); }

    backends::sdl::PixelImage Frame() {
        auto frame = platform->Capture();
        EXPECT_TRUE(frame.has_value());
        return frame.value_or(backends::sdl::PixelImage{});
    }

    static Pixel ToPixel(engine::Color c) {
        const auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255.0F + 0.5F); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }

    // Sum of the channel differences (alpha aside).
    static int Distance(Pixel a, Pixel b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    std::unique_ptr<backends::sdl::SdlPlatform> platform;
};

}  // namespace testing_support
