#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/alerts/DownloadPopUp.h"

namespace numbers {

class AudioSourcePlayer;

// Every dialog of the game: the message panel (one button, a picture, confetti), the yes/no
// panel and the status panel. Panels open and close by their animators' "Show" and "Hide".
class Alerts final : public engine::Component {
  public:
    // What a yes/no call returns: the panel, so the caller can adjust its buttons.
    struct AlertData {
        DownloadPopUp* downloadPopUp = nullptr;
        engine::Button* Yes() const { return downloadPopUp ? downloadPopUp->YesBut : nullptr; }
        engine::Button* No() const { return downloadPopUp ? downloadPopUp->NoBut : nullptr; }
    };

    AudioSourcePlayer* sourcePlayer = nullptr;
    engine::GameObject* Confetti = nullptr;
    engine::Image* image1 = nullptr;
    engine::Text* text = nullptr;
    engine::Button* buttonText = nullptr;  // its first child carries the label
    engine::Animator* DefaultAlert = nullptr;
    engine::Animator* AlertError = nullptr;
    engine::Animator* DownloadAlert = nullptr;
    engine::Image* image = nullptr;
    engine::Text* alertText = nullptr;
    std::string err;
    std::string suc;

    // The first Alerts created; null before there is one.
    static Alerts* AlertCall() { return alertCall_.Get(); }

    // An empty picture name means no picture; an empty method means the button only closes.
    void CallWithText(const std::string& MainImage, std::function<void()> method,
                      const std::string& Txt, const std::string& btnText, bool confetti);
    AlertData CallYesNoAlert(std::function<void()> NoButtonAction,
                             std::function<void()> YesButtonAction, const std::string& MainText,
                             const std::string& MainImage,
                             const std::string& ActiveAdditionalImages, const std::string& MiniText,
                             const std::string& BtnNo, const std::string& BtnYes);
    void CallSuccess(const std::string& Txt);
    void CallError(const std::string& Txt);

    // True while any dialog is on screen, opening or closing: the board waits for its decision.
    bool IsBusy() const;

    void Awake() override;

  private:
    void StartConfetti();
    void StopConfetti();

    engine::RoutineHandle pendingConfetti_;
    static inline engine::Ref<Alerts> alertCall_;
};

}  // namespace numbers
