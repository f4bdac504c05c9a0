#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "backends/headless/FixedAdvanceMeasurer.h"
#include "engine/platform/IRenderer.h"
#include "engine/ui/TextFit.h"

namespace backends {

// Draws nothing; counts the calls so a test can tell that drawing happened. Text is fitted to
// its box as a window would fit it, with a fixed advance per character, and a test that asks
// for it can read where each text of the last frame ended up.
class NullRenderer final : public engine::IRenderer {
  public:
    struct DrawnText {
        std::string text;
        engine::Rect rect;
        engine::FittedText fitted;
    };

    void BeginFrame(engine::Color /*clear*/) override {
        ++frames_;
        texts_.clear();
    }
    void FillRoundedRect(const engine::Rect& /*rect*/, float /*radius*/,
                         engine::Color /*color*/) override {
        ++calls_;
    }
    void DrawImage(std::string_view /*sprite*/, const engine::Rect& /*rect*/,
                   engine::Color /*color*/) override {
        ++calls_;
    }
    void DrawText(std::string_view text, const engine::Rect& rect, float fontSize,
                  engine::Color /*color*/, engine::TextAlign /*align*/) override {
        ++calls_;
        if (recordTexts_) {
            texts_.push_back({std::string(text), rect, Fit(text, rect, fontSize)});
        }
    }
    void PushClip(const engine::Rect& /*rect*/) override {}
    void PopClip() override {}
    void EndFrame() override {}

    // The same decision a window makes, in screen units; a box narrower than one letter (a
    // label mid-animation) is left as it is.
    engine::FittedText Fit(std::string_view text, const engine::Rect& rect, float fontSize) {
        if (rect.width < fontSize) {
            return {std::string(text), fontSize, 1, measure_.LineWidth(text, fontSize),
                    measure_.LineHeight(fontSize)};
        }
        return engine::FitText(text, fontSize, engine::MinimumTextSize(fontSize), rect.width,
                               rect.height, measure_);
    }

    // Off unless asked for: fitting every label would cost a headless frame its speed.
    void RecordTexts(bool on) { recordTexts_ = on; }
    const std::vector<DrawnText>& texts() const { return texts_; }

    std::size_t frames() const { return frames_; }
    std::size_t calls() const { return calls_; }

  private:
    FixedAdvanceMeasurer measure_;
    std::vector<DrawnText> texts_;
    bool recordTexts_ = false;
    std::size_t frames_ = 0;
    std::size_t calls_ = 0;
};

}  // namespace backends
