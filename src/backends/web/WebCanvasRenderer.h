#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/platform/IRenderer.h"
#include "engine/ui/TextFit.h"

namespace backends::web {

// The engine's drawing calls on the page's 2D canvas, in screen units: the page scales the
// canvas to the device's pixels, so a phone draws crisp. Text is fitted to its box here, with
// the browser's own measure of the font, and cached: the fit is the costly part of a label.
class WebCanvasRenderer final : public engine::IRenderer {
  public:
    void BeginFrame(engine::Color clear) override;
    void FillRoundedRect(const engine::Rect& rect, float radius, engine::Color color) override;
    void DrawImage(std::string_view sprite, const engine::Rect& rect, engine::Color color) override;
    void DrawText(std::string_view text, const engine::Rect& rect, float fontSize,
                  engine::Color color, engine::TextAlign align) override;
    void PushClip(const engine::Rect& rect) override;
    void PopClip() override;
    void EndFrame() override;

    // The font arrived or changed: every fit made with the stand-in font is stale.
    void ForgetFits() { fits_.clear(); }

  private:
    using FitKey = std::tuple<std::string, float, float, float>;
    const engine::FittedText& Fit(std::string_view text, const engine::Rect& rect, float size);

    std::map<FitKey, engine::FittedText> fits_;
};

}  // namespace backends::web
