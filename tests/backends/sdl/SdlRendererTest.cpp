#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "OffscreenPlatform.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace {

using backends::sdl::PixelImage;
using engine::Color;
using engine::Rect;
using engine::TextAlign;

constexpr Color kPaper = Color::Rgb(0xF4F1EA);
constexpr Color kTeal = Color::Rgb(0x3AAFA9);
constexpr Color kCoral = Color::Rgb(0xEF6F6C);
constexpr Color kSlate = Color::Rgb(0x2E3A59);

class SdlRenderer : public testing_support::OffscreenTest {
  protected:
    struct Box {
        int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // right/bottom inclusive
        bool empty() const { return right < left; }
        float centreX() const { return static_cast<float>(left + right + 1) / 2.0F; }
        float centreY() const { return static_cast<float>(top + bottom + 1) / 2.0F; }
    };

    // The bounding box of the pixels in `area` that differ clearly from `background`.
    static Box Ink(const PixelImage& image, const Rect& area, Color background) {
        Box box;
        const testing_support::Pixel bg = ToPixel(background);
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                if (Distance(image.At(x, y), bg) > 60) {
                    box.left = std::min(box.left, x);
                    box.right = std::max(box.right, x);
                    box.top = std::min(box.top, y);
                    box.bottom = std::max(box.bottom, y);
                }
            }
        }
        return box;
    }

    static testing_support::Pixel Darkest(const PixelImage& image, const Box& box) {
        testing_support::Pixel darkest{255, 255, 255, 255};
        for (int y = box.top; y <= box.bottom; ++y) {
            for (int x = box.left; x <= box.right; ++x) {
                const auto p = image.At(x, y);
                if (p.r + p.g + p.b < darkest.r + darkest.g + darkest.b) {
                    darkest = p;
                }
            }
        }
        return darkest;
    }

    PixelImage DrawOne(const std::function<void(engine::IRenderer&)>& draw) {
        renderer().BeginFrame(kPaper);
        draw(renderer());
        renderer().EndFrame();
        return Frame();
    }
};

TEST_F(SdlRenderer, ARoundedRectangleHasExactEdgesAndSmoothCorners) {
    const PixelImage f = DrawOne([](engine::IRenderer& r) {
        r.FillRoundedRect({20, 20, 100, 60}, 16, kTeal);
        r.FillRoundedRect({200, 20, 100, 60}, 16, Color::Rgb(0xEF6F6C, 0.5F));
    });
    ASSERT_EQ(f.width, 540);
    ASSERT_EQ(f.height, 960);
    const auto teal = ToPixel(kTeal);
    const auto paper = ToPixel(kPaper);
    EXPECT_EQ(f.At(70, 50), teal);
    EXPECT_EQ(f.At(70, 20), teal);  // top edge, between the corners
    EXPECT_EQ(f.At(20, 50), teal);  // left edge, between the corners
    EXPECT_EQ(f.At(119, 79 - 16), teal);
    EXPECT_EQ(f.At(70, 19), paper);  // just outside
    EXPECT_EQ(f.At(120, 50), paper);
    EXPECT_EQ(f.At(70, 80), paper);
    EXPECT_EQ(f.At(20, 20), paper);  // the corner is cut away...
    EXPECT_EQ(f.At(119, 79), paper);
    // ...along a soft edge: a pixel on the arc is a blend of both colours.
    const auto edge = f.At(24, 24);
    EXPECT_GT(edge.r, teal.r);
    EXPECT_LT(edge.r, paper.r);

    // A translucent shape is blended once everywhere: bands and corners never overlap.
    const auto half = f.At(250, 50);
    EXPECT_NEAR(half.r, (paper.r + 0xEF) / 2, 2);
    for (const auto& [x, y] :
         {std::pair{250, 21}, {250, 78}, {201, 50}, {298, 50}, {216, 22}, {284, 77}}) {
        EXPECT_EQ(f.At(x, y), half) << x << "," << y;
    }
}

TEST_F(SdlRenderer, TextIsTintedAndPlacedByItsAlignment) {
    const Rect box{120, 120, 300, 200};
    struct Case {
        TextAlign align;
        Box ink;
    };
    std::vector<Case> cases;
    for (TextAlign align :
         {TextAlign::UpperLeft, TextAlign::UpperCenter, TextAlign::MiddleLeft,
          TextAlign::MiddleCenter, TextAlign::MiddleRight, TextAlign::LowerCenter}) {
        const PixelImage f =
            DrawOne([&](engine::IRenderer& r) { r.DrawText("88", box, 60, kSlate, align); });
        cases.push_back({align, Ink(f, {0, 0, 540, 960}, kPaper)});
        ASSERT_FALSE(cases.back().ink.empty()) << static_cast<int>(align);
        // Nothing leaks outside the box, and the thickest strokes are the text's own colour.
        const Box inBox = Ink(f, box, kPaper);
        EXPECT_EQ(inBox.left, cases.back().ink.left);
        EXPECT_EQ(inBox.bottom, cases.back().ink.bottom);
        EXPECT_LE(Distance(Darkest(f, inBox), ToPixel(kSlate)), 3);
    }
    const auto ink = [&](TextAlign a) {
        return std::find_if(cases.begin(), cases.end(), [a](const Case& c) { return c.align == a; })
            ->ink;
    };
    const Box centre = ink(TextAlign::MiddleCenter);
    EXPECT_NEAR(centre.centreX(), box.Center().x, 3.0F);
    EXPECT_NEAR(centre.centreY(), box.Center().y, 6.0F);
    EXPECT_NEAR(centre.bottom - centre.top, 0.73F * 60.0F, 4.0F);  // digits' height
    EXPECT_LT(ink(TextAlign::MiddleLeft).left, box.x + 8);
    EXPECT_GT(ink(TextAlign::MiddleRight).right, box.x + box.width - 8);
    EXPECT_LT(ink(TextAlign::UpperCenter).top, box.y + 20);
    EXPECT_GT(ink(TextAlign::LowerCenter).bottom, box.y + box.height - 20);
    EXPECT_EQ(ink(TextAlign::UpperLeft).left, ink(TextAlign::MiddleLeft).left);
    EXPECT_EQ(ink(TextAlign::UpperLeft).top, ink(TextAlign::UpperCenter).top);
}

TEST_F(SdlRenderer, CyrillicHasGlyphsAndLongLinesWrapInsideTheirBox) {
    const Rect box{40, 300, 200, 300};
    // Two different letters: a missing glyph would draw the same box for both.
    const PixelImage zhe = DrawOne(
        [&](engine::IRenderer& r) { r.DrawText("Ж", box, 40, kSlate, TextAlign::MiddleCenter); });
    const PixelImage sha = DrawOne(
        [&](engine::IRenderer& r) { r.DrawText("Ш", box, 40, kSlate, TextAlign::MiddleCenter); });
    EXPECT_FALSE(Ink(zhe, box, kPaper).empty());
    EXPECT_NE(zhe.rgba, sha.rgba);

    const PixelImage wrapped = DrawOne([&](engine::IRenderer& r) {
        r.DrawText("Начать заново этот уровень?", box, 28, kSlate, TextAlign::MiddleCenter);
    });
    const Box lines = Ink(wrapped, {0, 0, 540, 960}, kPaper);
    EXPECT_GE(lines.left, box.x);
    EXPECT_LE(lines.right, box.x + box.width);
    // Too long for one line even shrunk to its smallest size (17); the box has room for many
    // lines, so it wraps at its own size.
    EXPECT_GT(lines.bottom - lines.top, 2 * 28);  // more than two lines of 28
    EXPECT_LE(lines.bottom, box.y + box.height);
}

TEST_F(SdlRenderer, AButtonCaptionShrinksOntoOneLineInsideItsPill) {
    const Rect pill{160, 400, 220, 56};
    const PixelImage f = DrawOne([&](engine::IRenderer& r) {
        r.DrawText("Следующий уровень", pill, 22, kSlate, TextAlign::MiddleCenter);
    });
    // One line (capitals and descenders of 22 px or a little less, where two lines would be
    // over 40), clear of the pill's rounded ends, and nothing outside the pill.
    const Box caption = Ink(f, {0, 0, 540, 960}, kPaper);
    ASSERT_FALSE(caption.empty());
    EXPECT_LT(caption.bottom - caption.top, 30);
    EXPECT_GT(caption.bottom - caption.top, 14);  // still a legible size
    EXPECT_GE(caption.left, pill.x + 4);
    EXPECT_LE(caption.right, pill.x + pill.width - 4);
    EXPECT_GE(caption.top, pill.y);
    EXPECT_LE(caption.bottom, pill.y + pill.height);
    EXPECT_NEAR(caption.centreY(), pill.Center().y, 4.0F);
}

TEST_F(SdlRenderer, SpritesAreRasterisedAtTheirSizeAndTinted) {
    const PixelImage f = DrawOne([](engine::IRenderer& r) {
        r.DrawImage("tile", {40, 40, 80, 80}, kCoral);                // white, tinted
        r.DrawImage("success", {200, 40, 128, 128}, Color::White());  // its own colours
        r.DrawImage("success", {200, 200, 40, 80}, Color::White());   // aspect kept
    });
    EXPECT_LE(Distance(f.At(80, 80), ToPixel(kCoral)), 3);
    EXPECT_EQ(f.At(40, 40), ToPixel(kPaper));  // a rounded corner
    EXPECT_LE(Distance(f.At(264, 70), ToPixel(kTeal)), 3);
    EXPECT_LE(Distance(f.At(264 - 30, 40 + 66), ToPixel(Color::White())), 3);  // the tick
    const Box narrow = Ink(f, {200, 200, 40, 80}, kPaper);
    EXPECT_NEAR(narrow.bottom - narrow.top + 1, 40 * 116 / 128, 2);  // the disc spans 116/128
    EXPECT_NEAR(narrow.centreY(), 240.0F, 2.0F);
}

TEST_F(SdlRenderer, AMissingSpriteDrawsNothingAndIsReportedOnce) {
    engine::LogCapture log;
    PixelImage f;
    for (int i = 0; i < 3; ++i) {
        f = DrawOne([](engine::IRenderer& r) {
            r.DrawImage("no-such-sprite", {0, 0, 540, 960}, kTeal);
        });
    }
    EXPECT_EQ(Ink(f, {0, 0, 540, 960}, kPaper).empty(), true);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1U);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no-such-sprite"));
}

TEST_F(SdlRenderer, ClipsIntersectAsAStack) {
    engine::LogCapture log;
    const PixelImage f = DrawOne([](engine::IRenderer& r) {
        r.PushClip({50, 50, 100, 100});
        r.PushClip({100, 100, 100, 100});
        r.FillRoundedRect({0, 0, 540, 960}, 0, kTeal);  // only where both clips allow
        r.PopClip();
        r.FillRoundedRect({0, 0, 540, 960}, 0, kCoral);  // the outer clip again
        r.PushClip({300, 300, 10, 10});
        r.PushClip({400, 400, 10, 10});  // disjoint: nothing at all, not "no clip"
        r.FillRoundedRect({0, 0, 540, 960}, 0, kSlate);
        r.PopClip();
        r.PopClip();
        r.PopClip();
        r.PopClip();                                      // one too many: ignored, with a warning
        r.FillRoundedRect({500, 900, 40, 60}, 0, kTeal);  // unclipped
    });
    EXPECT_EQ(Ink(f, {0, 0, 540, 960}, kPaper).left, 50);
    EXPECT_EQ(f.At(60, 60), ToPixel(kCoral));
    EXPECT_EQ(f.At(149, 149), ToPixel(kCoral));  // teal was drawn over, inside the outer clip
    EXPECT_EQ(f.At(150, 150), ToPixel(kPaper));
    EXPECT_EQ(f.At(49, 60), ToPixel(kPaper));
    EXPECT_TRUE(Ink(f, {160, 160, 340, 700}, kPaper).empty());  // no slate anywhere
    EXPECT_EQ(f.At(520, 950), ToPixel(kTeal));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1U);

    // Teal inside both clips only, seen on its own.
    const PixelImage inner = DrawOne([](engine::IRenderer& r) {
        r.PushClip({50, 50, 100, 100});
        r.PushClip({100, 100, 100, 100});
        r.FillRoundedRect({0, 0, 540, 960}, 0, kTeal);
        r.PopClip();
        r.PopClip();
    });
    const Box teal = Ink(inner, {0, 0, 540, 960}, kPaper);
    EXPECT_EQ(teal.left, 100);
    EXPECT_EQ(teal.top, 100);
    EXPECT_EQ(teal.right, 149);
    EXPECT_EQ(teal.bottom, 149);
}

TEST_F(SdlRenderer, APngHoldsExactlyTheLastFrame) {
    const testing_support::TempDir dir;
    {
        engine::LogCapture log;
        EXPECT_FALSE(platform->SavePng(dir.path() / "none.png"));  // nothing drawn yet
    }
    DrawOne([](engine::IRenderer& r) {
        r.FillRoundedRect({10, 10, 200, 120}, 30, Color::Rgb(0x3AAFA9, 0.6F));
        r.DrawText("Счёт 1234", {0, 200, 540, 80}, 40, kSlate, TextAlign::MiddleCenter);
        r.DrawImage("bomb", {300, 400, 96, 96}, Color::White());
    });
    const auto file = dir.path() / "frame.png";
    ASSERT_TRUE(platform->SavePng(file));
    const auto read = backends::sdl::ReadPicture(file);
    ASSERT_TRUE(read.has_value());
    const PixelImage captured = Frame();
    EXPECT_EQ(read->width, captured.width);
    EXPECT_EQ(read->height, captured.height);
    EXPECT_TRUE(read->rgba == captured.rgba);

    engine::LogCapture log;
    EXPECT_FALSE(platform->SavePng(dir.path() / "missing-folder" / "frame.png"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1U);
}

}  // namespace
