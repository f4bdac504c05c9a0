/*
 * Builds the strip's objects once; later refreshes only rewrite its caption. A tap goes from the
 * button through a listener added at creation to whatever onClicked holds at that moment, so the
 * owner can set or clear the handler at any time. The button and caption are looked up through
 * their Refs at each use, and a null one turns the call into a no-op, an empty string or false.
 */
#include "backends/desktop/TestBannerStrip.h"

#include "backends/desktop/TestAdWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenAnchors.h"
#include "engine/ui/Text.h"

namespace backends {

namespace {

using engine::Color;
using namespace test_ad_widgets;

constexpr Color kStrip = Color::Rgb(0xFFF3D1);
constexpr Color kEdge = Color::Rgb(0xE0C36A);
constexpr Color kBadge = Color::Rgb(0xF5C542);
constexpr Color kInk = Color::Rgb(0x1F2430);

}  // namespace

TestBannerStrip& TestBannerStrip::Create(engine::GameObject& parent,
                                         const std::string& networkName) {
    // The parent's size is read once: with a height of 800 the strip's top edge lies at 740.
    const engine::Vec2 size = parent.transform().size;
    engine::Button& button =
        MakeButton(parent, "TestBanner", {0, size.y - kHeight, size.x, kHeight}, kStrip, 0);
    engine::GameObject& strip = button.gameObject();
    strip.transform().SetAsFirstSibling();
    if (auto* anchors = parent.GetComponent<engine::ScreenAnchors>()) {
        anchors->Add(strip, engine::ScreenAnchors::Anchor::Bottom);
    }
    auto& banner = strip.AddComponent<TestBannerStrip>();
    banner.networkName_ = networkName;
    banner.button_ = &button;
    button.onClick.AddPersistentListener([&banner] {
        if (banner.onClicked) {
            banner.onClicked();
        }
    });

    // The edge and the badge's fill lie over the strip, so they opt out of raycasts to leave taps
    // to the button.
    AddImage(MakeArea(strip, "Edge", {0, 0, size.x, 2}), kEdge).raycastTarget = false;
    engine::GameObject& badge = MakeArea(strip, "AdBadge", {12, 16, 40, 28});
    AddImage(badge, kBadge, 6).raycastTarget = false;
    AddText(MakeArea(badge, "Label", {0, 0, 40, 28}), "Ad", 16, kInk);
    // The 64 kept free on the left clears the badge, which ends at 52; the same on the right
    // centres the box.
    banner.caption_ =
        &AddText(MakeArea(strip, "Caption", {64, 0, size.x - 128, kHeight}), "", 22, kInk);
    banner.ShowCreative(1);
    return banner;
}

void TestBannerStrip::ShowCreative(int serial) {
    if (engine::Text* caption = caption_.Get()) {
        caption->text = "Test banner #" + std::to_string(serial) + " \u00B7 " + networkName_;
    }
}

std::string TestBannerStrip::Caption() const {
    const engine::Text* caption = caption_.Get();
    return caption != nullptr ? caption->text : std::string();
}

bool TestBannerStrip::Press() {
    engine::Button* button = button_.Get();
    return button != nullptr && button->Click();
}

void TestBannerStrip::Dismiss() {
    // The button keeps its listener until it is destroyed, so emptying the handler is what
    // silences a late press.
    onClicked = nullptr;
    gameObject().SetActive(false);
    gameObject().world().Destroy(gameObject());
}

}  // namespace backends
