#pragma once

#include <cstddef>

#include "engine/platform/IRenderer.h"

namespace backends {

// Draws nothing; counts the calls so a test can tell that drawing happened.
class NullRenderer final : public engine::IRenderer {
  public:
    void BeginFrame(engine::Color /*clear*/) override { ++frames_; }
    void FillRoundedRect(const engine::Rect& /*rect*/, float /*radius*/,
                         engine::Color /*color*/) override {
        ++calls_;
    }
    void DrawImage(std::string_view /*sprite*/, const engine::Rect& /*rect*/,
                   engine::Color /*color*/) override {
        ++calls_;
    }
    void DrawText(std::string_view /*text*/, const engine::Rect& /*rect*/, float /*fontSize*/,
                  engine::Color /*color*/, engine::TextAlign /*align*/) override {
        ++calls_;
    }
    void PushClip(const engine::Rect& /*rect*/) override {}
    void PopClip() override {}
    void EndFrame() override {}

    std::size_t frames() const { return frames_; }
    std::size_t calls() const { return calls_; }

  private:
    std::size_t frames_ = 0;
    std::size_t calls_ = 0;
};

}  // namespace backends
