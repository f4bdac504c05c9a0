#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "game/localization/Languages.h"

namespace numbers {

// Loads the language table of this launch (Russian for Russian, Ukrainian and Belarusian
// devices, English otherwise) and serves it as Res::lang().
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

    void Awake() override;

  private:
    void setUpLanguage();
    void loadLanguages();

    static inline std::shared_ptr<const Languages> lang_ = std::make_shared<const Languages>();
};

}  // namespace numbers
