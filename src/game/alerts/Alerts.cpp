#include "game/alerts/Alerts.h"

#include "game/helpers/AudioSourcePlayer.h"
#include "game/scriptables/StaticData.h"
#include "game/utils/Wait.h"

namespace numbers {

namespace {
constexpr float kConfettiDelay = 0.3F;

engine::Text* LabelOf(engine::Button* button) {
    if (button == nullptr || button->gameObject().childCount() == 0) {
        return nullptr;
    }
    return button->gameObject().GetChild(0).GetComponent<engine::Text>();
}
}  // namespace

void Alerts::Awake() {
    if (alertCall_.IsGone()) {
        alertCall_ = this;
    }
}

void Alerts::CallWithText(const std::string& MainImage, std::function<void()> method,
                          const std::string& Txt, const std::string& btnText, bool confetti) {
    if (image1 != nullptr) {
        image1->set_enabled(!MainImage.empty());
        image1->sprite = MainImage;
    }
    if (buttonText != nullptr) {
        buttonText->onClick.RemoveAllListeners();  // what the scene wired stays
        if (method) {
            buttonText->onClick.AddListener(std::move(method));
        }
        buttonText->onClick.AddListener([this] {
            if (DefaultAlert != nullptr) {
                DefaultAlert->SetTrigger("Hide");
            }
        });
    }
    if (text != nullptr) {
        text->text = Txt;
    }
    if (engine::Text* label = LabelOf(buttonText)) {
        label->text = btnText;
    }
    if (DefaultAlert != nullptr) {
        DefaultAlert->SetTrigger("Show");
    }
    if (confetti) {
        Wait::Stop(pendingConfetti_);
        const engine::Ref<Alerts> self(this);
        pendingConfetti_ = Wait::ForSeconds(kConfettiDelay, [self] {
            if (Alerts* alerts = self.Get()) {
                alerts->StartConfetti();
            }
        });
    } else {
        // A confetti still waiting to start belongs to the message this one replaces.
        Wait::Stop(pendingConfetti_);
        StopConfetti();
    }
}

bool Alerts::IsBusy() const {
    for (const engine::Animator* panel : {DefaultAlert, DownloadAlert, AlertError}) {
        if (panel != nullptr && !panel->IsInState("Hidden")) {
            return true;
        }
    }
    return false;
}

void Alerts::StartConfetti() {
    if (Confetti != nullptr) {
        Confetti->SetActive(true);
        if (auto* particles = Confetti->GetComponent<engine::ParticleSystem>()) {
            particles->Clear(true);
            particles->Play(true);
        }
    }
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
                                         const std::string& BtnYes) {
    AlertData data{GetComponent<DownloadPopUp>()};
    DownloadPopUp* popUp = data.downloadPopUp;
    if (popUp == nullptr) {
        return data;
    }
    if (popUp->MainImage != nullptr) {
        popUp->MainImage->set_enabled(!MainImage.empty());
        popUp->MainImage->sprite = MainImage;
    }
    if (NoButtonAction) {
        popUp->No.Subscribe(std::move(NoButtonAction));
    }
    if (YesButtonAction) {
        popUp->Yes.Subscribe(std::move(YesButtonAction));
    }
    if (popUp->MiniText != nullptr) {
        popUp->MiniText->text = MiniText;
    }
    if (popUp->MainText != nullptr) {
        popUp->MainText->text = MainText;
    }
    if (engine::Text* yesLabel = LabelOf(popUp->YesBut)) {
        yesLabel->text = BtnYes;
    }
    if (popUp->NoBut != nullptr) {
        if (auto* noLabel = popUp->NoBut->GetComponent<engine::Text>()) {
            noLabel->text = BtnNo;
        }
    }
    for (engine::Image* picture : popUp->AdditionalImages) {
        if (picture == nullptr) {
            continue;
        }
        picture->gameObject().SetActive(!ActiveAdditionalImages.empty());
        if (!ActiveAdditionalImages.empty()) {
            picture->sprite = ActiveAdditionalImages;
        }
    }
    if (DownloadAlert != nullptr) {
        DownloadAlert->SetTrigger("Show");
    }
    return data;
}

void Alerts::CallSuccess(const std::string& Txt) {
    if (image != nullptr) {
        image->overrideSprite = suc;
    }
    if (alertText != nullptr) {
        alertText->text = Txt;
    }
    if (AlertError != nullptr) {
        AlertError->SetTrigger("Show");
    }
}

void Alerts::CallError(const std::string& Txt) {
    if (image != nullptr) {
        image->overrideSprite = err;
    }
    if (alertText != nullptr) {
        alertText->text = Txt;
    }
    if (AlertError != nullptr) {
        AlertError->SetTrigger("Show");
    }
}

}  // namespace numbers
