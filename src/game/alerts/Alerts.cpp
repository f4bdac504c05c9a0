/*
 * Shows the game's dialogs on four panels (message, yes/no, status and daily) and makes calls wait
 * while they cannot be shown. A call becomes a Request, which Route adds to an open panel, shows
 * at once or puts in pending_; Update opens the next one when every panel is free. Show only fills
 * a panel, Open starts it and Answer closes it. The open_ flags say which panels still await an
 * answer, and the animators tell when one has really left the screen.
 */
#include "game/alerts/Alerts.h"

#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UiBuild.h"
#include "game/daily/DailyAlert.h"
#include "game/helpers/AudioSourcePlayer.h"
#include "game/localization/Res.h"
#include "game/scriptables/StaticData.h"
#include "game/utils/Wait.h"

namespace numbers {

namespace {
// Seconds from filling a message to its confetti and sound.
constexpr float kConfettiDelay = 0.3F;

// The label is looked for on the button's first child only. The result is null without a button,
// without a child, or if that child has no text.
engine::Text* LabelOf(engine::Button* button) {
    if (button == nullptr || button->gameObject().childCount() == 0) {
        return nullptr;
    }
    return button->gameObject().GetChild(0).GetComponent<engine::Text>();
}

// The fill of a dialog's main button: its accent, which a reward line takes too.
engine::Color AccentOf(const engine::Button* button, engine::Color otherwise) {
    const auto* fill = button != nullptr ? button->GetComponent<engine::Image>() : nullptr;
    return fill != nullptr ? fill->color : otherwise;
}

// The line starts out empty and becomes a child of parent; whoever fills the dialog later sets its
// text.
engine::Text& MakeLine(engine::GameObject& parent, const std::string& name,
                       const engine::Rect& area, float fontSize, engine::Color color) {
    engine::GameObject& line = engine::ui_build::MakeRect(parent.world(), &parent, name, area);
    return engine::ui_build::AddText(line, "", fontSize, color);
}
}  // namespace

void Alerts::Awake() {
    // The first live instance stays the shared one; a later one takes over only when that one is
    // gone.
    if (alertCall_.IsGone()) {
        alertCall_ = this;
    }
    EnsureStatusTapTarget();
    EnsureExtraLines();
}

// Adds only the lines that are not there yet, so a line set beforehand is kept and a second call
// adds nothing.
void Alerts::EnsureExtraLines() {
    // Each line hangs from the text it follows, so it moves with it when a picture band shuts.
    if (detail.IsGone() && text != nullptr) {
        // With a text 100 high, the line starts at 72 and ends at 106, so it overlaps the text's
        // last 28 units and reaches 6 past it.
        const engine::Vec2 size = text->transform().size;
        detail = &MakeLine(text->gameObject(), "Detail", {0, size.y - 28.0F, size.x, 34.0F}, 20.0F,
                           AccentOf(buttonText.Get(), text->color));
    }
    DownloadPopUp* popUp = GetComponent<DownloadPopUp>();
    if (popUp == nullptr) {
        return;
    }
    if (popUp->DetailText.IsGone() && popUp->MainText != nullptr) {
        const engine::Vec2 size = popUp->MainText->transform().size;
        popUp->DetailText =
            &MakeLine(popUp->MainText->gameObject(), "Detail", {0, size.y - 18.0F, size.x, 26.0F},
                      20.0F, AccentOf(popUp->YesBut.Get(), popUp->MainText->color));
    }
    if (popUp->NoVideoText.IsGone() && popUp->YesBut != nullptr &&
        popUp->YesBut->gameObject().parent() != nullptr) {
        // In the yes button's very place, beside it on the card.
        const engine::Transform& yes = popUp->YesBut->transform();
        const engine::Color ink =
            popUp->MainText != nullptr ? popUp->MainText->color : engine::Color::Black();
        engine::Text& notice = MakeLine(*popUp->YesBut->gameObject().parent(), "NoVideo",
                                        {0, 0, yes.size.x, yes.size.y}, 20.0F, ink);
        // Pivot and position are both copied, since the same position with another pivot would put
        // the notice beside the button's place.
        notice.transform().pivot = yes.pivot;
        notice.transform().localPosition = yes.localPosition;
        // Hidden at first; ShowNoVideoNotice brings it up when the yes button cannot be pressed.
        notice.gameObject().SetActive(false);
        popUp->NoVideoText = &notice;
    }
}

// Swaps the yes button and the notice according to the button's interactable flag, so that exactly
// one of them is active. It runs every frame, so a flag changed while the question is on screen
// takes effect without a further call.
void Alerts::ShowNoVideoNotice() {
    DownloadPopUp* popUp = GetComponent<DownloadPopUp>();
    if (popUp == nullptr || popUp->YesBut == nullptr || popUp->NoVideoText == nullptr) {
        return;
    }
    const bool noVideo = !popUp->YesBut->interactable();
    engine::GameObject& yes = popUp->YesBut->gameObject();
    // Equal values mean the wrong state: a button that is active with no video, or inactive with
    // one. Nothing is set when the state is already right.
    if (yes.activeSelf() == noVideo) {
        yes.SetActive(!noVideo);
    }
    engine::Text& notice = *popUp->NoVideoText;
    if (notice.gameObject().activeSelf() != noVideo) {
        notice.gameObject().SetActive(noVideo);
    }
    if (noVideo && notice.text != Res::lang().NoVideoNow) {
        notice.text = Res::lang().NoVideoNow;
    }
}

void Alerts::Update() {
    if (open_[kStatus]) {
        const engine::Animator* status = AlertError.Get();
        // Time counts only while the panel is fully shown, so its opening animation takes nothing
        // from kStatusSeconds. Without an animator it counts from the start.
        if (status == nullptr || status->IsInState("Shown")) {
            statusShownFor_ += gameObject().world().time().deltaTime();
            if (statusShownFor_ >= kStatusSeconds) {
                Answer(kStatus);
            }
        }
    }
    // A panel just answered stays busy until its animator is back in "Hidden", so the next dialog
    // does not open over one that is still closing.
    if (!pending_.empty() && !AnyPanelBusy()) {
        OpenNext();
    }
    ShowNoVideoNotice();
}

// ---- Panels ----------------------------------------------------------------------------------

engine::Animator* Alerts::AnimatorOf(Panel panel) const {
    switch (panel) {
        case kMessage:
            return DefaultAlert.Get();
        case kYesNo:
            return DownloadAlert.Get();
        case kStatus:
            return AlertError.Get();
        case kDaily: {
            // This animator belongs to the DailyAlert component; without that component the panel
            // counts as having none.
            const DailyAlert* daily = GetComponent<DailyAlert>();
            return daily != nullptr ? daily->Alert.Get() : nullptr;
        }
        case kPanelCount:
            break;
    }
    return nullptr;
}

// Both halves are needed: open_ covers the time right after Open, when the animator may still be
// in "Hidden", and the animator covers the closing, when open_ is already false.
bool Alerts::PanelBusy(Panel panel) const {
    const engine::Animator* animator = AnimatorOf(panel);
    return open_[panel] || (animator != nullptr && !animator->IsInState("Hidden"));
}

bool Alerts::AnyPanelBusy() const {
    for (const Panel panel : {kMessage, kYesNo, kStatus, kDaily}) {
        if (PanelBusy(panel)) {
            return true;
        }
    }
    return false;
}

bool Alerts::IsBusy() const {
    // Queued calls count too, so the gap between two waiting dialogs does not look free to a
    // caller.
    return !pending_.empty() || AnyPanelBusy();
}

void Alerts::Open(Panel panel) {
    // Set even without an animator, so that Answer works the same for a panel that has none.
    open_[panel] = true;
    if (engine::Animator* animator = AnimatorOf(panel)) {
        // A trigger stays set until some state takes it; one left from the last dialog would
        // close this one as soon as it shows.
        animator->ResetTrigger("Hide");
        animator->SetTrigger("Show");
    }
}

// Returns true once for each opening. The flag is cleared before the animator is touched, so a
// second press during the closing gets false and its caller can leave the action alone.
bool Alerts::Answer(Panel panel) {
    if (!open_[panel]) {
        return false;
    }
    open_[panel] = false;
    if (engine::Animator* animator = AnimatorOf(panel)) {
        if (animator->IsInState("Shown")) {
            animator->SetTrigger("Hide");
        } else {
            animator->ResetTrigger("Show");  // answered in the frame it was called: never shows
        }
    }
    return true;
}

bool Alerts::TakeYesNoAnswer() {
    return Answer(kYesNo);
}

bool Alerts::TakeDailyAnswer() {
    return Answer(kDaily);
}

void Alerts::Route(Request request) {
    // The variant's index serves as the panel number, so the alternatives of Request must stand in
    // the same order as the values of Panel. Changing one list alone would open the wrong panel.
    const auto panel = static_cast<Panel>(request.index());
    // Joining a question on screen would show the new texts over it and run both callers'
    // actions on one press: the restart's yes would also answer an achievement's offer.
    if (open_[panel] && panel != kYesNo) {
        // The panel is already open, so only its contents change; Open is not called again, which
        // would leave a "Show" trigger set.
        Show(std::move(request));
    } else if (CanOpenNow()) {
        Show(std::move(request));
        Open(panel);
    } else {
        // Calls wait in the order they came; Update takes them from the front, one at a time.
        pending_.push_back(std::move(request));
    }
}

// Fills the panel that belongs to the request's type and leaves open_ and the animator alone. The
// last branch is the daily call, which carries no data of its own.
void Alerts::Show(Request request) {
    std::visit(
        [this](auto&& call) {
            using T = std::decay_t<decltype(call)>;
            if constexpr (std::is_same_v<T, MessageCall>) {
                ShowMessage(std::move(call));
            } else if constexpr (std::is_same_v<T, YesNoCall>) {
                ShowYesNo(std::move(call));
            } else if constexpr (std::is_same_v<T, StatusCall>) {
                ShowStatus(call);
            } else if (DailyAlert* daily = GetComponent<DailyAlert>()) {
                daily->ShowNextReward();
            }
        },
        std::move(request));
}

void Alerts::OpenNext() {
    // The queue must not be empty here; Update checks that before it calls.
    Request request = std::move(pending_.front());
    pending_.pop_front();
    if (auto* yesNo = std::get_if<YesNoCall>(&request)) {
        // The flags must reach the real buttons before the question opens, or it would appear with
        // those of the question before it.
        TakeStandIns(*yesNo);
    }
    const auto panel = static_cast<Panel>(request.index());
    Show(std::move(request));
    Open(panel);
}

// A caller may want to disable a button of its question while another one still uses the panel. It
// gets two spare buttons on an inactive object instead, and their flags are copied to the real
// ones when its turn comes. The request and the returned data refer to the same two buttons.
void Alerts::AddStandIns(YesNoCall& call, AlertData& data) {
    engine::GameObject& holder =
        gameObject().world().CreateObject("WaitingQuestionButtons", &gameObject());
    holder.SetActive(false);
    auto& yes = holder.AddComponent<engine::Button>();
    auto& no = holder.AddComponent<engine::Button>();
    call.standIns = &holder;
    call.yesStandIn = &yes;
    call.noStandIn = &no;
    data.waitingYes = &yes;
    data.waitingNo = &no;
}

void Alerts::TakeStandIns(YesNoCall& call) {
    if (call.standIns.IsGone()) {
        return;  // shown at once: its caller set the panel's own buttons
    }
    const engine::Button* yes = call.yesStandIn.Get();
    const engine::Button* no = call.noStandIn.Get();
    // A spare button that no longer exists counts as enabled, so the question can still be
    // answered.
    SetLiveFlags({yes == nullptr || yes->interactable(), no == nullptr || no->interactable()});
    // Destroying the holder takes both spare buttons with it; the cleared reference marks the
    // flags as used.
    gameObject().world().Destroy(*call.standIns.Get());
    call.standIns.Reset();
}

// The yes flag does more than block a press: ShowNoVideoNotice reads it and puts the notice in the
// button's place.
void Alerts::SetLiveFlags(ButtonFlags flags) {
    DownloadPopUp* popUp = GetComponent<DownloadPopUp>();
    if (popUp == nullptr) {
        return;
    }
    if (popUp->YesBut != nullptr) {
        popUp->YesBut->set_interactable(flags.yes);
    }
    if (popUp->NoBut != nullptr) {
        popUp->NoBut->set_interactable(flags.no);
    }
}

// ---- Message panel ---------------------------------------------------------------------------

void Alerts::CallWithText(const std::string& MainImage, std::function<void()> method,
                          const std::string& Txt, const std::string& btnText, bool confetti,
                          const std::string& Detail) {
    Route(MessageCall{MainImage, std::move(method), Txt, btnText, confetti, Detail});
}

PictureBand& Alerts::MessageBand() {
    if (!messageBand_) {
        engine::GameObject* card = image1 != nullptr ? image1->gameObject().parent() : nullptr;
        const float height = image1 != nullptr ? image1->transform().size.y : 0.0F;
        // Made once, at the first message, with the picture's height at that time; later changes
        // to the picture's size do not reach the band. Without a picture it gets no card and a
        // height of 0.
        messageBand_.emplace(card,
                             std::vector<const engine::GameObject*>{
                                 image1 != nullptr ? &image1->gameObject() : nullptr},
                             height);
    }
    return *messageBand_;
}

PictureBand& Alerts::YesNoBand(DownloadPopUp& popUp) {
    if (!yesNoBand_) {
        engine::Image* main = popUp.MainImage.Get();
        std::vector<const engine::GameObject*> pictures{main != nullptr ? &main->gameObject()
                                                                        : nullptr};
        // The side pictures are gathered once, with the band, so pictures added to the list later
        // are not part of it.
        for (const engine::Ref<engine::Image>& ref : popUp.AdditionalImages) {
            if (const engine::Image* side = ref.Get()) {
                pictures.push_back(&side->gameObject());
            }
        }
        yesNoBand_.emplace(main != nullptr ? main->gameObject().parent() : nullptr,
                           std::move(pictures), main != nullptr ? main->transform().size.y : 0.0F);
    }
    return *yesNoBand_;
}

void Alerts::ShowMessage(MessageCall call) {
    if (image1 != nullptr) {
        // Without an image the picture is switched off, and the band below is fitted to match.
        image1->set_enabled(!call.image.empty());
        image1->sprite = call.image;
    }
    MessageBand().Fit(!call.image.empty());
    if (buttonText != nullptr) {
        buttonText->onClick.RemoveAllListeners();  // what the scene wired stays
        // One listener that first takes the answer, so a second press while the panel closes
        // finds nothing to answer, and a dialog the action itself calls waits its turn.
        buttonText->onClick.AddListener(*this, [this, method = std::move(call.method)] {
            if (!Answer(kMessage)) {
                return;
            }
            if (buttonText != nullptr) {
                buttonText->onClick.RemoveAllListeners();
            }
            if (method) {
                method();
            }
        });
    }
    if (text != nullptr) {
        text->text = call.text;
    }
    if (detail != nullptr) {
        detail->text = call.detail;
    }
    if (engine::Text* label = LabelOf(buttonText.Get())) {
        label->text = call.button;
    }
    if (call.confetti) {
        // A wait from an earlier message is stopped first, so two messages within 0.3 seconds
        // start the confetti once.
        Wait::Stop(pendingConfetti_);
        pendingConfetti_ = Wait::ForSeconds(*this, kConfettiDelay, [this] { StartConfetti(); });
    } else {
        // A confetti still waiting to start belongs to the message this one replaces.
        Wait::Stop(pendingConfetti_);
        StopConfetti();
    }
}

void Alerts::StartConfetti() {
    if (Confetti != nullptr) {
        Confetti->SetActive(true);
        if (auto* particles = Confetti->GetComponent<engine::ParticleSystem>()) {
            // Particles left from an earlier run are removed, so the burst starts from nothing.
            particles->Clear(true);
            particles->Play(true);
        }
    }
    // The sound does not depend on the confetti object and plays without it as well.
    if (sourcePlayer != nullptr) {
        if (const auto audio = StaticData::GetAudio()) {
            sourcePlayer->PlayClip(audio->Win);
        }
    }
}

void Alerts::StopConfetti() {
    if (Confetti == nullptr) {
        return;
    }
    // Both this and the particles have to be reset, since the object is switched on again for the
    // next confetti.
    Confetti->SetActive(false);
    if (auto* particles = Confetti->GetComponent<engine::ParticleSystem>()) {
        particles->Clear(true);
        particles->Stop(true);
    }
}

Alerts::AlertData Alerts::CallYesNoAlert(std::function<void()> NoButtonAction,
                                         std::function<void()> YesButtonAction,
                                         const std::string& MainText, const std::string& MainImage,
                                         const std::string& ActiveAdditionalImages,
                                         const std::string& MiniText, const std::string& BtnNo,
                                         const std::string& BtnYes, const std::string& Detail) {
    AlertData data{GetComponent<DownloadPopUp>()};
    // Without the panel the question is dropped: neither action will run, and the caller can tell
    // by the null downloadPopUp.
    if (data.downloadPopUp == nullptr) {
        return data;
    }
    YesNoCall call{std::move(NoButtonAction),
                   std::move(YesButtonAction),
                   MainText,
                   MainImage,
                   ActiveAdditionalImages,
                   MiniText,
                   BtnNo,
                   BtnYes,
                   Detail,
                   {},
                   {},
                   {}};
    // Route puts the same condition to a yes/no call, and no panel opens or closes in between, so
    // exactly the questions that will wait get spare buttons. This has to come before Route, which
    // takes the call away.
    if (!CanOpenNow()) {
        AddStandIns(call, data);
    }
    Route(std::move(call));
    return data;
}

// Replaces every text and picture of the panel, with empty ones too, so nothing of the last
// question stays visible. The button flags are not touched here: they come from TakeStandIns or
// from the caller.
void Alerts::ShowYesNo(YesNoCall call) {
    DownloadPopUp* popUp = GetComponent<DownloadPopUp>();
    if (popUp == nullptr) {
        return;
    }
    if (popUp->MainImage != nullptr) {
        popUp->MainImage->set_enabled(!call.mainImage.empty());
        popUp->MainImage->sprite = call.mainImage;
    }
    // An empty function is not subscribed, so a caller may leave out either action.
    if (call.no) {
        popUp->No.Subscribe(std::move(call.no));
    }
    if (call.yes) {
        popUp->Yes.Subscribe(std::move(call.yes));
    }
    if (popUp->MiniText != nullptr) {
        popUp->MiniText->text = call.miniText;
    }
    if (popUp->MainText != nullptr) {
        popUp->MainText->text = call.mainText;
    }
    if (popUp->DetailText != nullptr) {
        popUp->DetailText->text = call.detail;
    }
    if (engine::Text* yesLabel = LabelOf(popUp->YesBut.Get())) {
        yesLabel->text = call.yesLabel;
    }
    if (popUp->NoBut != nullptr) {
        // The no button carries its text on its own object, unlike the yes button, whose label is
        // on a child.
        if (auto* noLabel = popUp->NoBut->GetComponent<engine::Text>()) {
            noLabel->text = call.noLabel;
        }
    }
    for (const engine::Ref<engine::Image>& ref : popUp->AdditionalImages) {
        engine::Image* picture = ref.Get();
        if (picture == nullptr) {
            continue;
        }
        // All side pictures share one sprite and are shown or hidden together.
        picture->gameObject().SetActive(!call.sideImage.empty());
        if (!call.sideImage.empty()) {
            picture->sprite = call.sideImage;
        }
    }
    // The band stays open if either kind of picture is used; a question with side pictures only
    // still needs the room.
    YesNoBand(*popUp).Fit(!call.mainImage.empty() || !call.sideImage.empty());
}

// ---- Status panel ----------------------------------------------------------------------------

void Alerts::CallSuccess(const std::string& Txt) {
    Route(StatusCall{true, Txt});
}

void Alerts::CallError(const std::string& Txt) {
    Route(StatusCall{false, Txt});
}

void Alerts::CallDailyAlert() {
    // Checked before routing: without the component nothing could fill the panel, yet its open_
    // flag would be set and hold back every queued dialog.
    if (GetComponent<DailyAlert>() == nullptr) {
        engine::Debug::LogError("There is no daily panel to open");
        return;
    }
    Route(DailyCall{});
}

void Alerts::ShowStatus(const StatusCall& call) {
    // Makes up for an AlertError that was not yet set in Awake; once the button exists this does
    // nothing.
    EnsureStatusTapTarget();
    if (image != nullptr) {
        // Success and error share one panel and differ only in this picture.
        image->overrideSprite = call.success ? suc : err;
    }
    if (alertText != nullptr) {
        alertText->text = call.text;
    }
    statusShownFor_ = 0.0F;  // a new text gets its full time
}

// The status panel's shade covers the whole screen; a tap anywhere on it reaches this button
// on the panel's holder, since nothing inside the panel takes clicks.
void Alerts::EnsureStatusTapTarget() {
    // The kept reference prevents a second button, which would otherwise be added with each
    // status.
    if (AlertError == nullptr || !statusTap_.IsGone()) {
        return;
    }
    auto& tap = AlertError->gameObject().AddComponent<engine::Button>();
    tap.transition = engine::Button::Transition::None;
    // A tap while no status is open changes nothing, since Answer finds the flag unset.
    tap.onClick.AddPersistentListener(*this, [this] { Answer(kStatus); });
    statusTap_ = &tap;
}

}  // namespace numbers
