/*
 * Stores drawing calls in order, with their texts joined in one buffer, and later plays them into
 * another renderer. BeginFrame must come first for a new frame, as it drops the previous calls and
 * texts together. Two recordings compare equal when the clear colour, the calls and the text
 * buffers all match exactly, with no tolerance for small differences in the numbers.
 */
#include "engine/ui/DrawRecording.h"

namespace engine {

namespace {

bool SameColor(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

// Lengths matter as well as the joined buffer: "ab" then "c" and "a" then "bc" both give "abc".
bool DrawRecording::Call::operator==(const Call& other) const {
    return op == other.op && align == other.align && SameRect(rect, other.rect) &&
           value == other.value && SameColor(color, other.color) && textStart == other.textStart &&
           textLength == other.textLength;
}

bool operator==(const DrawRecording& a, const DrawRecording& b) {
    // Equal calls put their texts at equal offsets, so the text buffers compare whole.
    return SameColor(a.clear_, b.clear_) && a.calls_ == b.calls_ && a.texts_ == b.texts_;
}

void DrawRecording::BeginFrame(Color clear) {
    clear_ = clear;
    calls_.clear();
    texts_.clear();
}

// The offset is the buffer's size before the append, so the push must come first. "OK" then "Quit"
// are stored at 0 with length 2 and at 2 with length 4.
void DrawRecording::Add(Op op, const Rect& rect, float value, Color color, std::string_view text,
                        TextAlign align) {
    calls_.push_back({op, align, rect, value, color, static_cast<std::uint32_t>(texts_.size()),
                      static_cast<std::uint32_t>(text.size())});
    texts_.append(text);
}

void DrawRecording::FillRoundedRect(const Rect& rect, float radius, Color color) {
    Add(Op::Fill, rect, radius, color, {}, TextAlign::UpperLeft);
}

void DrawRecording::DrawImage(std::string_view sprite, const Rect& rect, Color color) {
    Add(Op::Image, rect, 0.0F, color, sprite, TextAlign::UpperLeft);
}

void DrawRecording::DrawText(std::string_view text, const Rect& rect, float fontSize, Color color,
                             TextAlign align) {
    Add(Op::Text, rect, fontSize, color, text, align);
}

// Fields a call has no use for get fixed values, so they cannot make two equal calls differ.
void DrawRecording::PushClip(const Rect& rect) {
    Add(Op::PushClip, rect, 0.0F, Color::Clear(), {}, TextAlign::UpperLeft);
}

void DrawRecording::PopClip() {
    Add(Op::PopClip, Rect{}, 0.0F, Color::Clear(), {}, TextAlign::UpperLeft);
}

// The view points into texts_ and holds until the next Add or BeginFrame.
std::string_view DrawRecording::TextOf(const Call& call) const {
    return std::string_view(texts_).substr(call.textStart, call.textLength);
}

// Calls go out in recorded order, which keeps each clip around the same drawing.
void DrawRecording::Replay(IRenderer& renderer) const {
    renderer.BeginFrame(clear_);
    for (const Call& call : calls_) {
        switch (call.op) {
            case Op::Fill:
                renderer.FillRoundedRect(call.rect, call.value, call.color);
                break;
            case Op::Image:
                renderer.DrawImage(TextOf(call), call.rect, call.color);
                break;
            case Op::Text:
                renderer.DrawText(TextOf(call), call.rect, call.value, call.color, call.align);
                break;
            case Op::PushClip:
                renderer.PushClip(call.rect);
                break;
            case Op::PopClip:
                renderer.PopClip();
                break;
        }
    }
    renderer.EndFrame();
}

}  // namespace engine
