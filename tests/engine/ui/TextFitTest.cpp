#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/ui/TextFit.h"

namespace {

using engine::FittedText;
using engine::FitText;

// Every character half its size wide, lines as tall as the size, and one more unit at odd
// sizes, as hinting can make a size wider than its share.
class FakeMeasurer final : public engine::TextMeasurer {
  public:
    float LineWidth(std::string_view line, float size) override {
        ++calls;
        const float hinted = static_cast<int>(size) % 2 == 1 ? 1.0F : 0.0F;
        return line.empty() ? 0.0F : static_cast<float>(line.size()) * 0.5F * size + hinted;
    }
    float LineHeight(float size) override { return size; }
    int calls = 0;
};

int CountLines(const std::string& text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Whatever was decided, the lines handed back are the lines measured, and they are inside
// the box with its margins.
void ExpectInside(const FittedText& fit, float boxWidth, float boxHeight) {
    FakeMeasurer measure;
    const float width = boxWidth - 2.0F * engine::TextInnerMargin(boxWidth, boxHeight);
    EXPECT_EQ(CountLines(fit.text), fit.lines);
    std::size_t start = 0;
    float widest = 0.0F;
    for (int line = 0; line < fit.lines; ++line) {
        const std::size_t end = fit.text.find('\n', start);
        widest = std::max(
            widest,
            measure.LineWidth(std::string_view(fit.text).substr(start, end - start), fit.size));
        start = end + 1;
    }
    EXPECT_FLOAT_EQ(fit.width, widest);
    EXPECT_LE(fit.width, width);
    EXPECT_LE(fit.height, boxHeight);
}

TEST(TextFit, TheSmallestSizeIsSixTenthsAndNeverBelowElevenUnlessTheTextIs) {
    EXPECT_FLOAT_EQ(engine::MinimumTextSize(30.0F), 18.0F);
    EXPECT_FLOAT_EQ(engine::MinimumTextSize(16.0F), 11.0F);
    EXPECT_FLOAT_EQ(engine::MinimumTextSize(8.0F), 8.0F);
}

TEST(TextFit, ACaptionShrinksBeforeItWrapsAndAParagraphWrapsLarge) {
    struct Case {
        const char* what;
        std::string text;
        float size;
        float boxWidth;
        float boxHeight;
        float expectedSize;  // 0: smaller than the smallest size
        std::string expectedText;
    };
    // Box 200 x 60: a margin of 9 each side leaves 182 for a line.
    const Case cases[] = {
        {"fits as it is", "Play", 20, 200, 60, 20, "Play"},
        {"exactly the room there is", std::string(26, 'a'), 14, 200, 60, 14, std::string(26, 'a')},
        // 20 letters are 200 at 20: one line at 18 (180), the largest that fits.
        {"shrinks a little", "Next level for you!!", 20, 200, 60, 18, "Next level for you!!"},
        // 30 letters fit one line at 12 (180), the floor, and not at 13 (196).
        {"shrinks to the floor", std::string(30, 'b'), 20, 200, 60, 12, std::string(30, 'b')},
        // Too long for one line even at 12, in a box of one line's room (200 x 30): wrapped at
        // 12 on its spaces, never mid-word.
        {"wraps at the floor", "alpha beta gamma delta epsilon zeta eta", 20, 200, 30, 12,
         "alpha beta gamma delta epsilon\nzeta eta"},
        // The same text where three lines of 20 fit (200 x 60): a paragraph, wrapped at its size.
        {"a paragraph wraps large", "alpha beta gamma delta epsilon zeta eta", 20, 200, 60, 20,
         "alpha beta gamma\ndelta epsilon zeta\neta"},
        // One word of 40 letters in a box of 100 (82 wide): no space to wrap on, so smaller
        // than the floor rather than clipped.
        {"a long word shrinks further", std::string(40, 'c'), 20, 100, 60, 0, std::string(40, 'c')},
        // Line breaks of the text itself are kept; each line is measured on its own.
        {"its own line breaks", "short\nline", 20, 200, 60, 20, "short\nline"},
        // Too tall for the box at its size: shrinks until both lines fit its height.
        {"too tall", "one\ntwo", 40, 200, 60, 30, "one\ntwo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeMeasurer measure;
        const FittedText fit = FitText(c.text, c.size, engine::MinimumTextSize(c.size), c.boxWidth,
                                       c.boxHeight, measure);
        EXPECT_EQ(fit.text, c.expectedText);
        if (c.expectedSize > 0.0F) {
            EXPECT_FLOAT_EQ(fit.size, c.expectedSize);
        } else {
            EXPECT_LT(fit.size, engine::MinimumTextSize(c.size));
            EXPECT_GE(fit.size, 4.0F);
        }
        ExpectInside(fit, c.boxWidth, c.boxHeight);
    }
}

TEST(TextFit, ManyLinesAtTheFloorThatStackTooTallShrinkUntilTheyFit) {
    FakeMeasurer measure;
    const std::string text = "aa bb cc dd ee ff gg hh ii jj kk ll mm nn oo pp";
    const FittedText fit = FitText(text, 20, 12, 60, 40, measure);
    EXPECT_LT(fit.size, 12.0F);
    EXPECT_GT(fit.lines, 1);
    ExpectInside(fit, 60, 40);
}

TEST(TextFit, WhatCannotFitAtAllStopsAtALegibleFloorWithoutLooping) {
    FakeMeasurer measure;
    const FittedText fit = FitText(std::string(500, 'x'), 20, 12, 20, 4, measure);
    EXPECT_FLOAT_EQ(fit.size, 4.0F);
    EXPECT_EQ(fit.lines, 1);
    EXPECT_LT(measure.calls, 200);  // the size walks down once; it does not search forever

    // A box with no room and a blank text are left as they are.
    EXPECT_FLOAT_EQ(FitText("abc", 20, 12, 0, 0, measure).size, 20.0F);
    EXPECT_EQ(FitText("", 20, 12, 100, 40, measure).text, "");
}

}  // namespace
