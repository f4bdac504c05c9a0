#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/alerts/DownloadPopUp.h"
#include "game/alerts/PictureBand.h"

namespace numbers {

class AudioSourcePlayer;
class DailyAlert;

// Every dialog of the game: the message panel (one button, a picture, confetti), the yes/no
// panel and the status panel. Panels open and close by their animators' "Show" and "Hide".
//
// One dialog is on screen at a time. A message or status call to the panel that holds an
// unanswered dialog joins it (a message replaces the text and action); any other call waits in
// line and opens once every panel is fully hidden. A yes/no question never joins another: it
// has its own caller, texts and answer, so it always waits for the one on screen. A dialog is
// answered once: a press on a closing panel does nothing. The status panel closes by itself
// after a while, or on a tap.
class Alerts final : public engine::Component {
  public:
    // What a yes/no call returns: the panel, so the caller can adjust its buttons. A question
    // that waits its turn gets stand-ins for them instead, hidden and never pressed: the panel
    // on screen belongs to another question, and takes their settings once this one opens.
    // Adjust them right after the call: the stand-ins go when their question opens.
    struct AlertData {
        DownloadPopUp* downloadPopUp = nullptr;
        engine::Button* waitingYes = nullptr;
        engine::Button* waitingNo = nullptr;
        engine::Button* Yes() const {
            if (waitingYes != nullptr) {
                return waitingYes;
            }
            return downloadPopUp ? downloadPopUp->YesBut.Get() : nullptr;
        }
        engine::Button* No() const {
            if (waitingNo != nullptr) {
                return waitingNo;
            }
            return downloadPopUp ? downloadPopUp->NoBut.Get() : nullptr;
        }
    };

    engine::Ref<AudioSourcePlayer> sourcePlayer;
    engine::Ref<engine::GameObject> Confetti;
    engine::Ref<engine::Image> image1;
    engine::Ref<engine::Text> text;
    // The message's second line, under its text (what a reward gives, say); the panel makes it
    // when the scene gives it none.
    engine::Ref<engine::Text> detail;
    engine::Ref<engine::Button> buttonText;  // its first child carries the label
    engine::Ref<engine::Animator> DefaultAlert;
    engine::Ref<engine::Animator> AlertError;
    engine::Ref<engine::Animator> DownloadAlert;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> alertText;
    std::string err;
    std::string suc;

    // The first Alerts created; null before there is one.
    static Alerts* AlertCall() { return alertCall_.Get(); }

    // An empty picture name means no picture; an empty method means the button only closes.
    // The detail, when there is one, is a second line under the text.
    void CallWithText(const std::string& MainImage, std::function<void()> method,
                      const std::string& Txt, const std::string& btnText, bool confetti,
                      const std::string& Detail = "");
    // The detail, when there is one, is a line between the main and the small text.
    AlertData CallYesNoAlert(std::function<void()> NoButtonAction,
                             std::function<void()> YesButtonAction, const std::string& MainText,
                             const std::string& MainImage,
                             const std::string& ActiveAdditionalImages, const std::string& MiniText,
                             const std::string& BtnNo, const std::string& BtnYes,
                             const std::string& Detail = "");
    void CallSuccess(const std::string& Txt);
    void CallError(const std::string& Txt);
    // The daily reward's panel, showing the booster the next claim grants.
    void CallDailyAlert();

    // True while any dialog is on screen, opening or closing, or waits its turn: the board waits
    // for its decision.
    bool IsBusy() const;

    // A press of a yes/no button: true, and the panel starts closing, when it answers the
    // dialog on screen; false for a press that answers nothing (the panel already closes).
    bool TakeYesNoAnswer();
    // The same for the daily panel's get button: true once, for the panel on screen.
    bool TakeDailyAnswer();

    // How long the status panel stays up without a tap.
    static constexpr float kStatusSeconds = 2.0F;

    void Awake() override;
    void Update() override;

  private:
    enum Panel { kMessage, kYesNo, kStatus, kDaily, kPanelCount };
    struct ButtonFlags {
        bool yes = true;
        bool no = true;
    };
    struct MessageCall {
        std::string image;
        std::function<void()> method;
        std::string text;
        std::string button;
        bool confetti = false;
        std::string detail;
    };
    struct YesNoCall {
        std::function<void()> no;
        std::function<void()> yes;
        std::string mainText;
        std::string mainImage;
        std::string sideImage;
        std::string miniText;
        std::string noLabel;
        std::string yesLabel;
        std::string detail;
        // While it waits: the buttons its caller adjusts, on a hidden holder of their own.
        engine::Ref<engine::GameObject> standIns;
        engine::Ref<engine::Button> yesStandIn;
        engine::Ref<engine::Button> noStandIn;
    };
    struct StatusCall {
        bool success = true;
        std::string text;
    };
    struct DailyCall {};
    // In the order of Panel, so a request's index names its panel.
    using Request = std::variant<MessageCall, YesNoCall, StatusCall, DailyCall>;

    engine::Animator* AnimatorOf(Panel panel) const;
    bool PanelBusy(Panel panel) const;
    bool AnyPanelBusy() const;
    // Whether a new dialog may open now rather than wait in line.
    bool CanOpenNow() const { return pending_.empty() && !AnyPanelBusy(); }
    void Open(Panel panel);
    // Marks the panel's dialog answered and starts closing it; false when there was none.
    bool Answer(Panel panel);
    // Joins the panel's open dialog, opens a new one, or lines it up behind the one on screen.
    void Route(Request request);
    void OpenNext();
    // Gives a waiting question the buttons its caller will adjust, and the data to return.
    void AddStandIns(YesNoCall& call, AlertData& data);
    // A question's turn has come: its caller's button settings go to the panel's buttons.
    void TakeStandIns(YesNoCall& call);
    void Show(Request request);

    void ShowMessage(MessageCall call);
    void ShowYesNo(YesNoCall call);
    void ShowStatus(const StatusCall& call);
    void EnsureStatusTapTarget();
    // The second lines of the message and of the question, and the notice that stands in for
    // the question's yes button while it offers a video there is none of.
    void EnsureExtraLines();
    void ShowNoVideoNotice();
    void SetLiveFlags(ButtonFlags flags);

    void StartConfetti();
    void StopConfetti();

    // The band each dialog keeps for its picture, shut while it shows none.
    PictureBand& MessageBand();
    PictureBand& YesNoBand(DownloadPopUp& popUp);

    engine::RoutineHandle pendingConfetti_;
    std::optional<PictureBand> messageBand_;
    std::optional<PictureBand> yesNoBand_;
    // Per panel: it holds a dialog that is not answered yet (the animator may not show it yet).
    std::array<bool, kPanelCount> open_{};
    std::deque<Request> pending_;
    float statusShownFor_ = 0.0F;
    engine::Ref<engine::Button> statusTap_;
    static inline engine::Ref<Alerts> alertCall_;
};

}  // namespace numbers
