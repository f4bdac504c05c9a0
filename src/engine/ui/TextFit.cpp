#include "engine/ui/TextFit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace engine {

namespace {

// Below this nothing is legible anyway; the search for a size stops here.
constexpr float kSmallestSize = 4.0F;

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

struct Layout {
    std::vector<std::string> lines;
    float width = 0.0F;
};

float Widest(const std::vector<std::string>& lines, float size, TextMeasurer& measure) {
    float widest = 0.0F;
    for (const std::string& line : lines) {
        widest = std::max(widest, measure.LineWidth(line, size));
    }
    return widest;
}

// Each paragraph filled greedily, word by word; a word never breaks.
Layout Wrap(const std::vector<std::string_view>& paragraphs, float size, float width,
            TextMeasurer& measure) {
    Layout layout;
    for (std::string_view paragraph : paragraphs) {
        std::string line;
        bool any = false;
        for (std::string_view word : Split(paragraph, ' ')) {
            if (word.empty()) {
                continue;
            }
            if (any) {
                std::string longer = line + ' ';
                longer.append(word);
                if (measure.LineWidth(longer, size) <= width) {
                    line = std::move(longer);
                    continue;
                }
                layout.lines.push_back(std::move(line));
            }
            line.assign(word);
            any = true;
        }
        layout.lines.push_back(std::move(line));
    }
    layout.width = Widest(layout.lines, size, measure);
    return layout;
}

FittedText Result(const std::vector<std::string>& lines, float size, float width,
                  TextMeasurer& measure) {
    FittedText fitted;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            fitted.text += '\n';
        }
        fitted.text += lines[i];
    }
    fitted.size = size;
    fitted.lines = static_cast<int>(lines.size());
    fitted.width = width;
    fitted.height = static_cast<float>(lines.size()) * measure.LineHeight(size);
    return fitted;
}

}  // namespace

float MinimumTextSize(float size) {
    return std::max(0.6F * size, std::min(size, 11.0F));
}

float TextInnerMargin(float boxWidth, float boxHeight) {
    return std::clamp(0.15F * std::min(boxWidth, boxHeight), 2.0F, 10.0F);
}

FittedText FitText(std::string_view text, float size, float minSize, float boxWidth,
                   float boxHeight, TextMeasurer& measure) {
    const float width = boxWidth - 2.0F * TextInnerMargin(boxWidth, boxHeight);
    const std::vector<std::string_view> paragraphs = Split(text, '\n');
    std::vector<std::string> asGiven(paragraphs.begin(), paragraphs.end());
    const auto fits = [&](float lineWidth, std::size_t lines, float at) {
        return lineWidth <= width &&
               static_cast<float>(lines) * measure.LineHeight(at) <= boxHeight;
    };

    const float full = Widest(asGiven, size, measure);
    if (fits(full, asGiven.size(), size) || !(width > 0.0F) || !(size > kSmallestSize)) {
        return Result(asGiven, size, full, measure);
    }
    const float floor = std::max(std::min(minSize, size), kSmallestSize);

    // Width grows about in step with the size, so the estimate is close; hinting can make a
    // size a pixel wider than its share, which the walk down absorbs.
    const float heightShare =
        boxHeight / (static_cast<float>(asGiven.size()) * measure.LineHeight(size));
    float at = std::floor(size * std::min(width / full, heightShare));
    at = std::min(at, std::floor(size) == size ? size - 1.0F : std::floor(size));
    std::optional<FittedText> shrunk;
    for (; at >= floor; at -= 1.0F) {
        const float w = Widest(asGiven, at, measure);
        if (fits(w, asGiven.size(), at)) {
            shrunk = Result(asGiven, at, w, measure);
            break;
        }
    }

    // A box with room for three lines at the text's own size holds a paragraph (a dialog's
    // message): it reads better wrapped large than shrunk small onto one line. A caption's box
    // wraps only at the floor. Only a word that cannot fit even at the floor (or lines that
    // stack taller than the box) go below it.
    constexpr float kParagraphLines = 3.0F;
    const bool paragraph = boxHeight >= kParagraphLines * measure.LineHeight(size);
    if (shrunk && !paragraph) {
        return *shrunk;
    }
    at = paragraph ? std::floor(size) : std::min(std::ceil(floor), size);
    Layout layout = Wrap(paragraphs, at, width, measure);
    while (!fits(layout.width, layout.lines.size(), at) && at > kSmallestSize) {
        at = std::max(at - 1.0F, kSmallestSize);
        layout = Wrap(paragraphs, at, width, measure);
    }
    // A little smaller on its own lines beats a break that gains little.
    constexpr float kWrapMustGain = 1.15F;
    if (shrunk && !(at > kWrapMustGain * shrunk->size)) {
        return *shrunk;
    }
    return Result(layout.lines, at, layout.width, measure);
}

}  // namespace engine
