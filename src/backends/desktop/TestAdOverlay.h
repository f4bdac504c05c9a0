#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace backends {

// What a full-screen test ad shows.
struct TestAdOverlayContent {
    std::string kindTitle;  // "Interstitial", "Rewarded video"
    std::string networkName;
    bool rewarded = false;
    double countdownSeconds = 5.0;
};

// A full-screen test ad: a backdrop that keeps every tap from the game below, a "Test ad" card
// that is the ad's click, a countdown, and the close button that takes its place once the
// countdown has run out.
class TestAdOverlay final : public engine::Component {
  public:
    // Builds the overlay as the last child of `parent`, covering it.
    static TestAdOverlay& Create(engine::GameObject& parent, const TestAdOverlayContent& content);

    std::function<void()> onCardClicked;
    std::function<void()> onCloseClicked;
    // Heard from the frame loop as the countdown runs out; never for an overlay dismissed or
    // destroyed before then.
    std::function<void()> onCountdownEnded;

    // Starts the countdown (once); the close button appears when it runs out.
    void BeginCountdown();
    bool CountdownEnded() const { return countdownEnded_; }
    bool CloseButtonShown() const;
    std::string CountdownText() const;

    // What a tap on the close button or the card does; false when there is nothing to tap
    // (the close button before the countdown has run out).
    bool PressClose();
    bool PressCard();

    // Off the screen at once and deaf from now on; the objects go at the end of the frame.
    void Dismiss();

  private:
    engine::Routine Countdown(double seconds);
    void ShowRemaining(int seconds);

    TestAdOverlayContent content_;
    engine::Ref<engine::Button> card_;
    engine::Ref<engine::Button> close_;
    engine::Ref<engine::Text> countdown_;
    bool countdownBegun_ = false;
    bool countdownEnded_ = false;
};

}  // namespace backends
