/*
 * Runs colour and fade tweens on a graphic in a headless world and reads its colour back between
 * advances. The tweens write straight into the component, so the tests also change or destroy it
 * halfway to see how the two interact.
 */
#include "engine/tween/GraphicTweens.h"

#include <gtest/gtest.h>

#include "backends/headless/HeadlessEngine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTestSupport.h"

namespace {

using engine::Color;

// Members initialise in declaration order and each initialiser uses the one above it, so host,
// tile and graphic must keep this order.
class GraphicTweensTest : public testing::Test {
  protected:
    backends::HeadlessEngine host;
    engine::GameObject& tile = host.world().CreateObject("Tile");
    tween_test::PlainGraphic& graphic = tile.AddComponent<tween_test::PlainGraphic>();
};

TEST_F(GraphicTweensTest, ColorTweensEveryChannelToItsEnd) {
    graphic.color = Color::Black();
    const Color mid{0.5F, 0.25F, 1.0F, 0.5F};
    engine::DOColor(graphic, mid, 0.2F);
    host.Advance(0.1);
    // Half of 0.2 s on OutQuad is 0.75 of the way: red goes from 0 to 0.375 and alpha from 1 to
    // 0.625.
    EXPECT_NEAR(graphic.color.r, 0.5F * 0.75F, 1e-3F);
    EXPECT_NEAR(graphic.color.a, 1.0F - 0.5F * 0.75F, 1e-3F);
    host.Advance(0.1);
    EXPECT_EQ(graphic.color, mid);
}

TEST_F(GraphicTweensTest, FadeChangesAlphaOnly) {
    graphic.color = Color::Rgb(0x336699);
    engine::DOFade(graphic, 0.0F, 0.3F);
    host.Advance(0.1);
    EXPECT_GT(graphic.color.a, 0.0F);
    EXPECT_LT(graphic.color.a, 1.0F);
    // A fade that wrote back a whole stored colour would undo this 0.9.
    graphic.color.r = 0.9F;  // someone else recolours it mid-fade
    host.Advance(0.2);
    EXPECT_EQ(graphic.color.a, 0.0F);
    EXPECT_EQ(graphic.color.r, 0.9F);
    EXPECT_EQ(graphic.color.b, Color::Rgb(0x336699).b);
}

TEST_F(GraphicTweensTest, DestroyedGraphicEndsItsTweensSilently) {
    int completions = 0;
    auto fade = engine::DOFade(graphic, 0.0F, 0.3F);
    fade->OnComplete([&] { ++completions; });
    host.Advance(0.1);
    host.world().Destroy(graphic);  // the component alone; its object stays
    // The fade had 0.2 s left, so a late completion would show within this time.
    host.Advance(0.5);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_EQ(host.engine().tweens().ActiveCount(), 0U);
}

}  // namespace
