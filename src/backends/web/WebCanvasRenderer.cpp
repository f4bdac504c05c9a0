/*
 * Passes drawing calls on to the page's canvas functions, dropping those that would show nothing.
 * Text takes a longer path: it is fitted to its box, or found in the cache of earlier fits, then
 * placed vertically here and sent line by line, while the page places each line horizontally. The
 * cache key is the text, the box's width and height and the asked size, so moving or recolouring a
 * label reuses its fit.
 */
#include "backends/web/WebCanvasRenderer.h"

#include <algorithm>

#include "backends/web/WebBridge.h"

namespace backends::web {

namespace {

class CanvasMeasurer final : public engine::TextMeasurer {
  public:
    float LineWidth(std::string_view line, float size) override {
        return numbers_js_measure_text(line.data(), static_cast<int>(line.size()), size);
    }
    // The same 1.17 factor sets the line height in DrawText; if only one changed, text fitted to a
    // box would be drawn taller or shorter than it was measured.
    float LineHeight(float size) override { return 1.17F * size; }
};

int Horizontal(engine::TextAlign align) {
    switch (align) {
        case engine::TextAlign::UpperLeft:
        case engine::TextAlign::MiddleLeft:
            return -1;
        case engine::TextAlign::MiddleRight:
            return 1;
        // The centred alignments, upper and lower included, end up here.
        default:
            return 0;
    }
}

// -1 top, 0 middle, 1 bottom.
int Vertical(engine::TextAlign align) {
    switch (align) {
        case engine::TextAlign::UpperLeft:
        case engine::TextAlign::UpperCenter:
            return -1;
        case engine::TextAlign::LowerCenter:
            return 1;
        default:
            return 0;
    }
}

// A cache that a long session of changing labels (the score, the timers) would grow without
// end is simply started afresh.
constexpr std::size_t kMaxFits = 4096;

}  // namespace

void WebCanvasRenderer::BeginFrame(engine::Color clear) {
    numbers_js_begin_frame(clear.r, clear.g, clear.b, clear.a);
}

void WebCanvasRenderer::FillRoundedRect(const engine::Rect& rect, float radius,
                                        engine::Color color) {
    if (color.a <= 0.0F) {
        return;
    }
    numbers_js_fill_rounded_rect(rect.x, rect.y, rect.width, rect.height, radius, color.r, color.g,
                                 color.b, color.a);
}

void WebCanvasRenderer::DrawImage(std::string_view sprite, const engine::Rect& rect,
                                  engine::Color color) {
    if (color.a <= 0.0F || sprite.empty()) {
        return;
    }
    numbers_js_draw_image(sprite.data(), static_cast<int>(sprite.size()), rect.x, rect.y,
                          rect.width, rect.height, color.r, color.g, color.b, color.a);
}

const engine::FittedText& WebCanvasRenderer::Fit(std::string_view text, const engine::Rect& rect,
                                                 float size) {
    FitKey key{std::string(text), rect.width, rect.height, size};
    if (const auto it = fits_.find(key); it != fits_.end()) {
        return it->second;
    }
    // This runs before the insertion, so the entry about to be returned is never the one cleared.
    // The returned reference holds until a later call clears the map, so it must not be kept
    // across calls.
    if (fits_.size() >= kMaxFits) {
        fits_.clear();
    }
    CanvasMeasurer measure;
    engine::FittedText fitted;
    if (rect.width < size) {
        // A box narrower than one letter (a label mid-animation) is drawn as it is.
        fitted = {std::string(text), size, 1, measure.LineWidth(text, size),
                  measure.LineHeight(size)};
    } else {
        fitted = engine::FitText(text, size, engine::MinimumTextSize(size), rect.width, rect.height,
                                 measure);
    }
    return fits_.emplace(std::move(key), std::move(fitted)).first->second;
}

void WebCanvasRenderer::DrawText(std::string_view text, const engine::Rect& rect, float fontSize,
                                 engine::Color color, engine::TextAlign align) {
    // Written as a negated comparison so that a NaN size is turned away as well; in the map's key
    // it would break the ordering.
    if (color.a <= 0.0F || !(fontSize > 0.0F) || text.empty()) {
        return;
    }
    const engine::FittedText& fitted = Fit(text, rect, fontSize);
    const float lineHeight = 1.17F * fitted.size;
    const float height = lineHeight * static_cast<float>(fitted.lines);
    // Centres the block of lines: two lines at size 10 are 23.4 high, so in a box at y 100 with
    // height 50 they start at 113.3. Top alignment starts them at 100, bottom alignment at 126.6.
    // Text taller than its box sticks out equally above and below when centred.
    float y = rect.y + (rect.height - height) / 2.0F;
    if (Vertical(align) < 0) {
        y = rect.y;
    } else if (Vertical(align) > 0) {
        y = rect.y + rect.height - height;
    }
    const std::string& lines = fitted.text;
    std::size_t start = 0;
    while (start <= lines.size()) {
        // When no newline is left, find gives npos and min turns it into the text's end. For
        // "ab\ncd" the ends are 2 and 5, and start then becomes 6, which stops the loop. The <=
        // above lets a trailing newline yield one last empty line.
        const std::size_t end = std::min(lines.find('\n', start), lines.size());
        numbers_js_draw_text_line(lines.data() + start, static_cast<int>(end - start), rect.x, y,
                                  rect.width, lineHeight, fitted.size, color.r, color.g, color.b,
                                  color.a, Horizontal(align));
        y += lineHeight;
        start = end + 1;
    }
}

void WebCanvasRenderer::PushClip(const engine::Rect& rect) {
    numbers_js_push_clip(rect.x, rect.y, rect.width, rect.height);
}

void WebCanvasRenderer::PopClip() {
    numbers_js_pop_clip();
}

void WebCanvasRenderer::EndFrame() {
    numbers_js_end_frame();
}

}  // namespace backends::web
