/*
 * Puts a text of the current table into the label on the same object, and lets tools query the
 * English file directly. The first OnEnable fills the label and sets filled_; Refresh does nothing
 * before that.
 */
#include "game/localization/Localize.h"

#include "engine/io/Resources.h"
#include "engine/ui/Text.h"
#include "game/localization/Res.h"

namespace numbers {

void Localize::OnEnable() {
    if (!filled_) {
        filled_ = true;
        SetText(textID);
    }
}

void Localize::Refresh() {
    if (filled_) {
        SetText(textID);
    }
}

std::string Localize::SetText(const std::string& id) {
    // A negative entry means that id names a single text; from 0 up it is an index, so the cast
    // never receives a negative number.
    std::string value = entry >= 0 ? Res::lang().GetEntryById(id, static_cast<std::size_t>(entry))
                                   : Res::lang().GetTextById(id);
    if (auto* label = GetComponent<engine::Text>()) {
        label->text = value;
    }
    return value;
}

std::vector<std::string> StaticRes::GetLanguageKey() {
    std::vector<std::string> keys{"SearchID"};
    const auto fields = Res::GetLanguageKey();
    keys.insert(keys.end(), fields.begin(), fields.end());
    return keys;
}

std::string StaticRes::GetTextByKey(const std::string& id) {
    const auto text = engine::Resources::Get().ReadStreamingAsset("lang/enus.json");
    // An unreadable file gives the same empty string as an unknown name.
    if (!text) {
        return {};
    }
    const auto language = engine::JsonUtility::FromJson<Languages>(*text);
    return language ? language->GetTextById(id) : std::string();
}

}  // namespace numbers
