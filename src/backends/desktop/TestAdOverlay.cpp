/*
 * Builds the full-screen ad as a tree of UI objects and runs its countdown as a coroutine. Create
 * lays everything out with the close button inactive and keeps refs to the parts needed later.
 * BeginCountdown starts the wait, whose end reveals the close button and calls onCountdownEnded.
 * Scripted presses click the same buttons that carry the tap listeners, and those forward to
 * callbacks the owner sets after Create. Dismiss cuts the callbacks and the coroutine before the
 * objects go.
 */
#include "backends/desktop/TestAdOverlay.h"

#include <cmath>
#include <utility>

#include "backends/desktop/TestAdWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace backends {

namespace {

using engine::Color;
using engine::Rect;
using engine::TextAlign;
using namespace test_ad_widgets;

constexpr Color kBackdrop = Color::Rgb(0x0E1116, 0.94F);
constexpr Color kCard = Color::Rgb(0xFFFFFF);
constexpr Color kInk = Color::Rgb(0x1F2430);
constexpr Color kMuted = Color::Rgb(0x6B7280);
constexpr Color kBadge = Color::Rgb(0xF5C542);
constexpr Color kInterstitialAccent = Color::Rgb(0x3B7DDD);
constexpr Color kRewardedAccent = Color::Rgb(0x2E9E5B);
constexpr Color kCloseFill = Color::Rgb(0x2D333D);
constexpr Color kLight = Color::Rgb(0xF4F6FA);
// Used both to place the button and to move the countdown text clear of it, so the two stay in
// step.
constexpr float kCloseButtonWidth = 120.0F;

// Whole seconds still to wait, as a countdown shows them: 2.2 s left shows 3.
int ShownSeconds(double left) {
    // The small margin absorbs floating-point residue: 2.0000000001 left shows 2, not 3, and a
    // leftover of 0.0000001 counts as 0 and ends the countdown.
    return static_cast<int>(std::ceil(left - 1e-6));
}

}  // namespace

TestAdOverlay& TestAdOverlay::Create(engine::GameObject& parent,
                                     const TestAdOverlayContent& content) {
    const engine::Vec2 size = parent.transform().size;
    engine::GameObject& root = MakeArea(parent, "TestAdOverlay", {0, 0, size.x, size.y});
    root.transform().SetAsLastSibling();
    // The backdrop catches every tap that misses the card and the close button.
    AddImage(root, kBackdrop);
    auto& overlay = root.AddComponent<TestAdOverlay>();
    // Set before ShowRemaining below, which reads the rewarded flag from it; BeginCountdown later
    // takes its length from it.
    overlay.content_ = content;

    engine::GameObject& badge = MakeArea(root, "AdBadge", {20, 26, 52, 32});
    AddImage(badge, kBadge, 8);
    engine::GameObject& badgeText = MakeArea(badge, "Label", {0, 0, 52, 32});
    AddText(badgeText, "Ad", 20, kInk);

    // The right edge falls at size.x - 20, the same as the close button's. The two share the
    // corner, which works because the button stays hidden until the text moves aside.
    engine::GameObject& countdown = MakeArea(root, "Countdown", {300, 20, size.x - 320, 44});
    overlay.countdown_ = &AddText(countdown, "", 24, kLight, TextAlign::MiddleRight);

    engine::Button& close =
        MakeButton(root, "CloseButton",
                   {size.x - kCloseButtonWidth - 20, 18, kCloseButtonWidth, 48}, kCloseFill, 24);
    engine::GameObject& closeText =
        MakeArea(close.gameObject(), "Label", {0, 0, kCloseButtonWidth, 48});
    AddText(closeText, "\u00D7 Close", 24, kLight);
    // The callback is looked up at the moment of the tap, so the owner can set it after Create has
    // returned, and an empty one is simply skipped.
    close.onClick.AddPersistentListener([&overlay] {
        if (overlay.onCloseClicked) {
            overlay.onCloseClicked();
        }
    });
    close.gameObject().SetActive(false);
    overlay.close_ = &close;

    const float cardWidth = 460.0F;
    const float cardHeight = 560.0F;
    // Centred on the parent's size as it is now: on 540 by 960 the card starts at x = 40, y = 200.
    const Rect cardArea{(size.x - cardWidth) / 2, (size.y - cardHeight) / 2, cardWidth, cardHeight};
    engine::Button& card = MakeButton(root, "Card", cardArea, kCard, 28);
    card.onClick.AddPersistentListener([&overlay] {
        if (overlay.onCardClicked) {
            overlay.onCardClicked();
        }
    });
    overlay.card_ = &card;
    engine::GameObject& cardObject = card.gameObject();
    const Color accent = content.rewarded ? kRewardedAccent : kInterstitialAccent;
    AddText(MakeArea(cardObject, "Title", {0, 36, cardWidth, 70}), "Test ad", 48, kInk);
    AddText(MakeArea(cardObject, "Kind", {0, 112, cardWidth, 40}), content.kindTitle, 28, accent);
    AddText(MakeArea(cardObject, "Network", {0, 154, cardWidth, 32}),
            "served by " + content.networkName, 22, kMuted);
    engine::GameObject& creative = MakeArea(cardObject, "Creative", {40, 214, cardWidth - 80, 230});
    AddImage(creative, accent, 20);
    AddText(MakeArea(creative, "Label", {0, 0, cardWidth - 80, 230}),
            content.rewarded ? "Watch to earn a reward" : "Your game could be here", 30, kLight);
    AddText(MakeArea(cardObject, "Hint", {0, 474, cardWidth, 40}),
            "Tap the card to visit the advertiser", 20, kMuted);

    // The full time is on show before the countdown begins, so 5.0 seconds reads "Close in 5" from
    // the start.
    overlay.ShowRemaining(ShownSeconds(content.countdownSeconds));
    return overlay;
}

void TestAdOverlay::BeginCountdown() {
    // A second coroutine would move the text aside twice and report the end twice.
    if (countdownBegun_) {
        return;
    }
    countdownBegun_ = true;
    StartCoroutine(Countdown(content_.countdownSeconds));
}

engine::Routine TestAdOverlay::Countdown(double seconds) {
    double left = seconds;
    // From 2.2 seconds it shows 3 and waits 0.2, shows 2 and waits 1, shows 1 and waits 1, then
    // ends. A length of 0 skips the loop and goes straight to the end.
    while (ShownSeconds(left) > 0) {
        const int shown = ShownSeconds(left);
        ShowRemaining(shown);
        // Down to the next whole second, so the number changes when it should.
        const double step = left - (shown - 1);
        co_await engine::WaitForSecondsRealtime(step);
        left -= step;
    }
    // Set before the listener is called, so one that asks CountdownEnded hears true.
    countdownEnded_ = true;
    ShowRemaining(0);
    // On a screen 540 wide the text's right edge moves from 520 to 390, and the button starts at
    // 400.
    if (engine::Text* label = countdown_.Get()) {
        // The close button now stands where the number ended.
        label->transform().localPosition.x -= kCloseButtonWidth + 10.0F;
    }
    // The button appears before the listener is called, because the listener may dismiss the
    // overlay and nothing here should touch it after that.
    if (engine::Button* close = close_.Get()) {
        close->gameObject().SetActive(true);
    }
    if (onCountdownEnded) {
        // A copy: the listener may dismiss the overlay, which drops the stored one.
        const std::function<void()> ended = onCountdownEnded;
        ended();
    }
}

void TestAdOverlay::ShowRemaining(int seconds) {
    engine::Text* label = countdown_.Get();
    if (label == nullptr) {
        return;
    }
    if (seconds > 0) {
        label->text = (content_.rewarded ? "Reward in " : "Close in ") + std::to_string(seconds);
    } else {
        label->text = content_.rewarded ? "Reward earned" : "";
    }
}

bool TestAdOverlay::CloseButtonShown() const {
    const engine::Button* close = close_.Get();
    // Asks about the whole hierarchy, so the answer is false right after Dismiss, though the
    // button object may exist until the frame ends.
    return close != nullptr && close->gameObject().activeInHierarchy();
}

std::string TestAdOverlay::CountdownText() const {
    const engine::Text* label = countdown_.Get();
    // An empty string can mean that the label has gone or that an interstitial's countdown has
    // ended.
    return label != nullptr ? label->text : std::string();
}

bool TestAdOverlay::PressClose() {
    engine::Button* close = close_.Get();
    return close != nullptr && close->Click();
}

bool TestAdOverlay::PressCard() {
    engine::Button* card = card_.Get();
    return card != nullptr && card->Click();
}

void TestAdOverlay::Dismiss() {
    // The callbacks go first, so nothing set off by stopping, hiding or destroying the overlay can
    // call back into its owner.
    onCardClicked = nullptr;
    onCloseClicked = nullptr;
    onCountdownEnded = nullptr;
    StopAllCoroutines();
    gameObject().SetActive(false);
    gameObject().world().Destroy(gameObject());
}

}  // namespace backends
