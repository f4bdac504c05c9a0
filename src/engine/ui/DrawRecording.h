#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/IRenderer.h"

namespace engine {

// A frame's drawing kept as a list of calls, so it can be compared with the last frame shown
// and handed to the real renderer only when it differs: a window at rest then costs a walk of
// the tree, not a raster and a present. Texts and sprite names are copied, so a recording
// stays valid whatever the components do afterwards.
class DrawRecording final : public IRenderer {
  public:
    void BeginFrame(Color clear) override;
    void FillRoundedRect(const Rect& rect, float radius, Color color) override;
    void DrawImage(std::string_view sprite, const Rect& rect, Color color) override;
    void DrawText(std::string_view text, const Rect& rect, float fontSize, Color color,
                  TextAlign align) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    void EndFrame() override {}

    // Plays the calls into `renderer` as one frame.
    void Replay(IRenderer& renderer) const;
    std::size_t size() const { return calls_.size(); }

    // The same calls with the same values, texts and names: the same picture.
    friend bool operator==(const DrawRecording& a, const DrawRecording& b);

  private:
    enum class Op : std::uint8_t { Fill, Image, Text, PushClip, PopClip };
    struct Call {
        Op op;
        TextAlign align;
        Rect rect;
        float value;  // a fill's corner radius, a text's size
        Color color;
        std::uint32_t textStart;
        std::uint32_t textLength;

        bool operator==(const Call& other) const;
    };

    void Add(Op op, const Rect& rect, float value, Color color, std::string_view text,
             TextAlign align);
    std::string_view TextOf(const Call& call) const;

    Color clear_;
    std::vector<Call> calls_;
    std::string texts_;  // every call's text or sprite name, end to end
};

}  // namespace engine
