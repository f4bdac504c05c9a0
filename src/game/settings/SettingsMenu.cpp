/*
 * Runs the settings panel: it opens and closes with a short scale animation, and each row's button
 * changes one setting. Choose only writes to PlayerSettings; the row texts are redrawn by
 * ShowValues, which the settings listener, the language event, Start and Open call. One tween
 * handle serves both animations, and the open flag decides which taps count.
 */
#include "game/settings/SettingsMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/localization/Res.h"

namespace numbers {

namespace {

using Language = PlayerSettings::Language;

std::string Switch(bool on) {
    return on ? Res::lang().SettingsOn : Res::lang().SettingsOff;
}

// Cycles System, English, Russian and back to System; Russian leaves the switch to reach the
// shared return.
Language NextLanguage(Language language) {
    switch (language) {
        case Language::System:
            return Language::English;
        case Language::English:
            return Language::Russian;
        case Language::Russian:
            break;
    }
    return Language::System;
}

// The maximum itself can be chosen; only a step beyond it wraps round to the minimum.
int NextScale(int percent) {
    const int next = percent + PlayerSettings::kUiScaleStep;
    return next > PlayerSettings::kMaxUiScale ? PlayerSettings::kMinUiScale : next;
}

}  // namespace

const char* SettingsMenu::RowName(Row row) {
    switch (row) {
        case Row::Sound:
            return "sound";
        case Row::Music:
            return "music";
        case Row::Vibration:
            return "vibration";
        case Row::Language:
            return "language";
        case Row::HighContrast:
            return "highContrast";
        case Row::UiScale:
            return "uiScale";
        case Row::SolverHint:
            return "solverHint";
        case Row::Close:
            break;
    }
    return "close";
}

// Close has no value to show and gets an empty text.
std::string SettingsMenu::ValueText(Row row) {
    switch (row) {
        case Row::Sound:
            return Switch(PlayerSettings::Sound());
        case Row::Music:
            return Switch(PlayerSettings::Music());
        case Row::Vibration:
            return Switch(PlayerSettings::Vibration());
        case Row::Language:
            switch (PlayerSettings::ChosenLanguage()) {
                case Language::English:
                    return Res::lang().SettingsLanguageEnglish;
                case Language::Russian:
                    return Res::lang().SettingsLanguageRussian;
                case Language::System:
                    break;
            }
            return Res::lang().SettingsLanguageSystem;
        case Row::HighContrast:
            return Switch(PlayerSettings::HighContrast());
        case Row::UiScale:
            return std::to_string(PlayerSettings::UiScale()) + "%";
        case Row::SolverHint:
            return Switch(PlayerSettings::SolverHint());
        case Row::Close:
            break;
    }
    return {};
}

void SettingsMenu::Awake() {
    instance_ = this;
    if (opener != nullptr) {
        opener->onClick.AddListener(*this, [this] { Open(); });
    }
    for (const RowParts& parts : rows) {
        if (parts.button != nullptr) {
            // The row is copied into the handler, because the loop's reference is gone by the time
            // of a tap.
            parts.button->onClick.AddListener(*this, [this, row = parts.row] { Choose(row); });
        }
    }
    if (panel != nullptr) {
        panel->SetActive(false);
    }
    settings_ = std::make_unique<PlayerSettings::Listener>([this] { ShowValues(); });
}

void SettingsMenu::Start() {
    // The language's texts load in its own listener, which may run after this one's: the
    // values are shown again once they have.
    if (Res* res = gameObject().world().FindObjectOfType<Res>(true)) {
        language_ = res->languageChanged.Subscribe(*this, [this] { ShowValues(); });
    }
    ShowValues();
}

void SettingsMenu::OnDestroy() {
    // The listener calls back through a bare pointer to this menu, so it is dropped here, before
    // the menu goes.
    settings_.reset();
    if (pop_) {
        pop_->Kill();
    }
}

void SettingsMenu::ShowValues() {
    for (const RowParts& parts : rows) {
        if (parts.value != nullptr) {
            parts.value->text = ValueText(parts.row);
        }
    }
}

void SettingsMenu::Open() {
    if (open_ || panel == nullptr) {
        return;
    }
    open_ = true;
    // Reopening while the card still shrinks must stop that tween, or its completion would switch
    // the panel off under the open menu.
    if (pop_) {
        pop_->Kill();
    }
    ShowValues();
    panel->SetActive(true);
    if (engine::GameObject* c = card.Get()) {
        // A finished close leaves the card at 0.85, so each opening sets its own start. From 0.8
        // the OutBack ease carries it a little past 1 before it settles.
        c->transform().localScale = {0.8F, 0.8F};
        pop_ = engine::DOScale(c->transform(), 1.0F, kPopSeconds);
        pop_->SetEase(engine::Ease::OutBack);
    }
}

void SettingsMenu::Close() {
    if (!open_) {
        return;
    }
    // Cleared before the animation starts: taps on the rows are ignored while the card shrinks,
    // and Open can already bring the menu back.
    open_ = false;
    if (pop_) {
        pop_->Kill();
    }
    engine::GameObject* c = card.Get();
    // Without a card there is no animation to wait for, so the panel goes off at once.
    if (c == nullptr) {
        if (panel != nullptr) {
            panel->SetActive(false);
        }
        return;
    }
    // The shade stays while the card shrinks away, so a tap meanwhile still misses the board.
    pop_ = engine::DOScale(c->transform(), 0.85F, kHideSeconds);
    pop_->SetEase(engine::Ease::InQuad);
    // Holds a Ref to the panel rather than this menu, and tests it again, since the panel may be
    // gone when the tween ends.
    pop_->OnComplete([shade = panel] {
        if (engine::GameObject* p = shade.Get()) {
            p->SetActive(false);
        }
    });
}

void SettingsMenu::Choose(Row row) {
    // The buttons stay on screen during the closing animation, so a late tap can still arrive
    // here.
    if (!open_) {
        return;
    }
    switch (row) {
        case Row::Sound:
            PlayerSettings::SetSound(!PlayerSettings::Sound());
            break;
        case Row::Music:
            PlayerSettings::SetMusic(!PlayerSettings::Music());
            break;
        case Row::Vibration:
            PlayerSettings::SetVibration(!PlayerSettings::Vibration());
            break;
        case Row::Language:
            PlayerSettings::SetLanguage(NextLanguage(PlayerSettings::ChosenLanguage()));
            break;
        case Row::HighContrast:
            PlayerSettings::SetHighContrast(!PlayerSettings::HighContrast());
            break;
        case Row::UiScale:
            PlayerSettings::SetUiScale(NextScale(PlayerSettings::UiScale()));
            break;
        case Row::SolverHint:
            PlayerSettings::SetSolverHint(!PlayerSettings::SolverHint());
            break;
        case Row::Close:
            Close();
            break;
    }
}

// Lists the buttons in the order of the rows, under names such as "settings:sound". A row with no
// button keeps its entry with a null pointer, so callers must test it.
std::vector<std::pair<std::string, engine::Button*>> SettingsMenu::Buttons() const {
    std::vector<std::pair<std::string, engine::Button*>> buttons;
    for (const RowParts& parts : rows) {
        buttons.emplace_back(std::string("settings:") + RowName(parts.row), parts.button.Get());
    }
    return buttons;
}

}  // namespace numbers
