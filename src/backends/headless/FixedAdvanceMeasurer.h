#pragma once

#include <string_view>

#include "engine/ui/TextFit.h"

namespace backends {

// A font without a font: every character as wide as the next, so headless runs fit text the
// same way on every machine. The proportions are close to the game's font, whose digits and
// average letters take about 0.6 of their size.
class FixedAdvanceMeasurer final : public engine::TextMeasurer {
  public:
    static constexpr float kAdvance = 0.6F;
    static constexpr float kLineHeight = 1.2F;

    float LineWidth(std::string_view line, float size) override {
        int characters = 0;
        for (const char c : line) {
            // A UTF-8 character is one lead byte and its continuation bytes (10xxxxxx).
            characters += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
        }
        return static_cast<float>(characters) * kAdvance * size;
    }

    float LineHeight(float size) override { return kLineHeight * size; }
};

}  // namespace backends
