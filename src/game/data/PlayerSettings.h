#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace numbers {

// The player's own choices, each under a key of its own in the store. A store that never held
// one gives today's behaviour: everything on, the system's language, the usual look at 100%.
class PlayerSettings {
  public:
    enum class Language { System, English, Russian };

    static bool Sound();
    static void SetSound(bool on);
    static bool Music();
    static void SetMusic(bool on);
    static bool Vibration();
    static void SetVibration(bool on);
    static Language ChosenLanguage();
    static void SetLanguage(Language language);
    static bool HighContrast();
    static void SetHighContrast(bool on);
    // The size of everything around the board, in percent: 100 to 200 in steps of 25.
    static int UiScale();
    static void SetUiScale(int percent);
    // The hint that looks ahead for a pair after which the board still clears.
    static bool SolverHint();
    static void SetSolverHint(bool on);

    static constexpr int kMinUiScale = 100;
    static constexpr int kMaxUiScale = 200;
    static constexpr int kUiScaleStep = 25;
    // A stored scale off the steps or out of range reads as the nearest step in range.
    static int ClampedUiScale(int percent);

    // Each setter saves the store, then tells every listener alive, so the screen follows a
    // choice at once.
    class Listener {
      public:
        explicit Listener(std::function<void()> changed);
        ~Listener();
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;

      private:
        std::uint64_t id_;
    };
};

}  // namespace numbers
