#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/data/PlayerSettings.h"
#include "game/localization/Languages.h"

namespace numbers {

// Loads the language table of this launch and serves it as Res::lang(): the language the run
// was told, else the player's choice, else the device's (Russian for Russian, Ukrainian and
// Belarusian devices, English otherwise). A new choice of the player's loads at once and
// relabels every localized text.
class Res final : public engine::Component {
  public:
    class ILanguages {
      public:
        virtual ~ILanguages() = default;
        virtual void onChangeLanguage() = 0;
    };

    std::string json;
    std::string nameLanguagesFile;

    // Always a table: an empty one until a language file has been loaded, so a missing file
    // shows empty labels instead of crashing.
    static const Languages& lang() { return *lang_; }
    static ILanguages* interfaceLanguages;

    static std::vector<std::string> GetLanguageKey();
    // The language file a device language reads: "ruru" for Russian, Ukrainian and
    // Belarusian, "enus" for every other.
    static std::string FileFor(engine::SystemLanguage language);
    // The one the running application reads.
    static std::string CurrentFile();

    // Raised after a new language is loaded and the localized labels have followed it.
    engine::Event<> languageChanged;

    void Awake() override;
    void OnDestroy() override;

  private:
    void FollowChoice();
    void setUpLanguage();
    void loadLanguages();

    std::unique_ptr<PlayerSettings::Listener> settings_;
    static inline std::shared_ptr<const Languages> lang_ = std::make_shared<const Languages>();
};

}  // namespace numbers
