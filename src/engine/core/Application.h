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
    // The run was told its language (--lang, ?lang=): it wins over the player's stored choice.
    bool languageGiven = false;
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

    // The game is laid out for 540 x 960. A display of a taller shape (a phone) keeps the
    // width and takes the height its shape gives, so no bars eat its ends, up to the tallest
    // height a layout still reads well at, beyond which bars come back. One wider than it is
    // tall (a desktop, a tablet held sideways) stays 960 tall and takes the width its shape
    // gives, up to twice the height, for the side panels beside the board; a square one, or
    // one between a phone's shape and a square, is letterboxed as a phone's screen.
    static constexpr int kWidth = 540;
    static constexpr int kDesignHeight = 960;
    static constexpr int kTallestHeight = 1280;
    static constexpr int kWidestWidth = 2 * kDesignHeight;
    struct Size {
        int width = kWidth;
        int height = kDesignHeight;
    };
    // The logical screen for a display `displayWidth` x `displayHeight` in any one unit; a
    // degenerate display (a minimised window's 0) gets the design size.
    static Size ShapedFor(double displayWidth, double displayHeight);

    int width = kWidth;
    int height = kDesignHeight;
    float dpi = 160.0F;
};

}  // namespace engine
