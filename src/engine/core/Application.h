#pragma once

#include <string>

namespace engine {

enum class SystemLanguage {
    English,
    Russian,
    Ukrainian,
    Belarusian,
    German,
    French,
    Spanish,
    Unknown
};

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

// Facts about the running application, and the way out of it.
class Application {
  public:
    static Application& Get();  // the running engine's

    SystemLanguage systemLanguage = SystemLanguage::English;
    std::string identifier = "com.numbers.game";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    int targetFrameRate = -1;  // -1: the backend's default
    bool isFocused = true;

    // Asks the frame loop to end; the engine then tells every component, saves the store and
    // stops.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Reads LANG / LC_ALL / LC_MESSAGES the way a desktop reports its language.
    static SystemLanguage LanguageFromEnvironment();

  private:
    bool quitRequested_ = false;
};

// The screen (the window, on a desktop) in logical units.
class Screen {
  public:
    static Screen& Get();  // the running engine's

    int width = 540;
    int height = 960;
    float dpi = 160.0F;
};

}  // namespace engine
