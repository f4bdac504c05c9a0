#include "game/localization/Res.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace numbers {

Res::ILanguages* Res::interfaceLanguages = nullptr;

std::vector<std::string> Res::GetLanguageKey() {
    std::vector<std::string> keys;
    std::apply([&](const auto&... field) { (keys.emplace_back(field.name), ...); },
               Languages::JsonFields());
    return keys;
}

void Res::Awake() {
    setUpLanguage();
    loadLanguages();
}

void Res::setUpLanguage() {
    using engine::SystemLanguage;
    const SystemLanguage language = engine::Application::Get().systemLanguage;
    const bool russian = language == SystemLanguage::Russian ||
                         language == SystemLanguage::Ukrainian ||
                         language == SystemLanguage::Belarusian;
    nameLanguagesFile = russian ? "ruru" : "enus";
}

void Res::loadLanguages() {
    const std::string path = "/lang/" + nameLanguagesFile + ".json";
    engine::Resources& resources = engine::Resources::Get();
    const std::string relative = path.substr(1);
    if (!resources.StreamingAssetExists(relative)) {
        engine::Debug::LogError("Streaming asset not found: " + path);
        return;
    }
    json = resources.ReadStreamingAsset(relative).value_or("");
    std::string error;
    auto table = engine::JsonUtility::FromJson<Languages>(json, &error);
    if (!table) {
        engine::Debug::LogError("Language file " + path + " could not be read: " + error);
        return;
    }
    lang_ = std::make_shared<const Languages>(std::move(*table));
    if (interfaceLanguages != nullptr) {
        interfaceLanguages->onChangeLanguage();
    }
}

}  // namespace numbers
