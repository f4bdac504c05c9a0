/*
 * Reads and writes the player's choices straight from the key-value store, with no cached copy. A
 * stored value that does not fit is replaced by a fallback or the nearest allowed value on
 * reading, with one warning, and is left in the store. Each setter writes its key and then calls
 * Changed, which asks PrefsController to save and notifies the registered listeners. Listener
 * objects add themselves to a shared list on construction and leave it on destruction.
 */
#include "game/data/PlayerSettings.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "game/data/PrefsController.h"

namespace numbers {

namespace {

constexpr const char* kSoundKey = "SettingsSound";
constexpr const char* kMusicKey = "SettingsMusic";
constexpr const char* kVibrationKey = "SettingsVibration";
constexpr const char* kLanguageKey = "SettingsLanguage";
constexpr const char* kHighContrastKey = "SettingsHighContrast";
constexpr const char* kUiScaleKey = "SettingsUiScale";
constexpr const char* kSolverHintKey = "SettingsSolverHint";

// Ids only grow and are not reused, so an id missing from the list means that listener has ended,
// even if a new one was added since.
struct Listeners {
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> list;
};

// A function-local static is built on first use, so a Listener made during static initialisation
// still finds the list ready.
Listeners& AllListeners() {
    static Listeners listeners;
    return listeners;
}

engine::KeyValueStore& Store() {
    return engine::KeyValueStore::Get();
}

void Changed() {
    // Inside a SaveBatch this only marks a save as pending, so listeners may run before the flush;
    // they still read the new value, which is already in the store.
    PrefsController::Save();
    // A listener may end another (a screen rebuilt by the change): call a copy, and only those
    // still alive when their turn comes.
    const auto snapshot = AllListeners().list;
    // The snapshot owns the function being called, so a listener that ends itself does not destroy
    // the code it is running. One added during the round is not in the snapshot and first hears of
    // the next change.
    for (const auto& [id, changed] : snapshot) {
        const auto& live = AllListeners().list;
        const bool alive = std::any_of(live.begin(), live.end(),
                                       [id = id](const auto& entry) { return entry.first == id; });
        if (alive) {
            changed();
        }
    }
}

// Settings are read at every use (a nudge, a sound): a value the game cannot use is said once,
// not at every read.
void WarnOnce(const std::string& key, const std::string& message) {
    static std::set<std::string> said;
    // The message carries the bad value, so a different bad value under the same key is reported
    // too.
    if (said.insert(key + '\n' + message).second) {
        engine::Debug::LogWarning(message);
    }
}

// A value of another kind under the key (text where a number belongs) reads as missing.
bool HoldsText(const char* key) {
    // GetString hands this marker back when there is no text under the key. HasKey alone could not
    // tell text from a number.
    constexpr const char* kNone = "\x01";
    return Store().HasKey(key) && Store().GetString(key, kNone) != kNone;
}

bool ReadSwitch(const char* key, bool fallback) {
    const char* fallbackName = fallback ? "on" : "off";
    // Text is looked for first, since GetInt would just return the fallback for it and the bad
    // value would go unreported.
    if (HoldsText(key)) {
        WarnOnce(key, std::string("Stored \"") + key + "\" is \"" + Store().GetString(key) +
                          "\", not 0 or 1; reading it as " + fallbackName);
        return fallback;
    }
    // A missing key yields the fallback as 0 or 1, which passes the check below without a warning.
    const int stored = Store().GetInt(key, fallback ? 1 : 0);
    if (stored != 0 && stored != 1) {
        WarnOnce(key, std::string("Stored \"") + key + "\" is " + std::to_string(stored) +
                          ", not 0 or 1; reading it as " + fallbackName);
        return fallback;
    }
    return stored == 1;
}

void WriteSwitch(const char* key, bool on) {
    Store().SetInt(key, on ? 1 : 0);
    Changed();
}

}  // namespace

bool PlayerSettings::Sound() {
    return ReadSwitch(kSoundKey, true);
}

void PlayerSettings::SetSound(bool on) {
    WriteSwitch(kSoundKey, on);
}

bool PlayerSettings::Music() {
    return ReadSwitch(kMusicKey, true);
}

void PlayerSettings::SetMusic(bool on) {
    WriteSwitch(kMusicKey, on);
}

bool PlayerSettings::Vibration() {
    return ReadSwitch(kVibrationKey, true);
}

void PlayerSettings::SetVibration(bool on) {
    WriteSwitch(kVibrationKey, on);
}

PlayerSettings::Language PlayerSettings::ChosenLanguage() {
    const std::string stored = Store().GetString(kLanguageKey, "system");
    if (stored == "system") {
        return Language::System;
    }
    if (stored == "en") {
        return Language::English;
    }
    if (stored == "ru") {
        return Language::Russian;
    }
    WarnOnce(kLanguageKey, "Stored \"" + std::string(kLanguageKey) + "\" is \"" + stored +
                               "\", not a language; following the system's");
    return Language::System;
}

void PlayerSettings::SetLanguage(Language language) {
    // These words must match the ones ChosenLanguage compares with, or the choice would read back
    // as System.
    const char* text = language == Language::English   ? "en"
                       : language == Language::Russian ? "ru"
                                                       : "system";
    Store().SetString(kLanguageKey, text);
    Changed();
}

bool PlayerSettings::HighContrast() {
    return ReadSwitch(kHighContrastKey, false);
}

void PlayerSettings::SetHighContrast(bool on) {
    WriteSwitch(kHighContrastKey, on);
}

int PlayerSettings::ClampedUiScale(int percent) {
    // Clamping first keeps the sum below from going negative, where integer division would round
    // towards zero.
    const int clamped = std::clamp(percent, kMinUiScale, kMaxUiScale);
    // Adding half a step (12) before dividing rounds to the nearest one: 112 gives 24 / 25 = 0
    // steps, so 100, and 113 gives 25 / 25 = 1 step, so 125. A value of 250 is clamped to 200 and
    // stays there.
    const int steps = (clamped - kMinUiScale + kUiScaleStep / 2) / kUiScaleStep;
    return kMinUiScale + steps * kUiScaleStep;
}

int PlayerSettings::UiScale() {
    if (HoldsText(kUiScaleKey)) {
        WarnOnce(kUiScaleKey, "Stored \"" + std::string(kUiScaleKey) + "\" is \"" +
                                  Store().GetString(kUiScaleKey) +
                                  "\", not a size; reading it as " + std::to_string(kMinUiScale));
        return kMinUiScale;
    }
    const int stored = Store().GetInt(kUiScaleKey, kMinUiScale);
    const int scale = ClampedUiScale(stored);
    if (scale != stored) {
        WarnOnce(kUiScaleKey, "Stored \"" + std::string(kUiScaleKey) + "\" is " +
                                  std::to_string(stored) + "; reading it as " +
                                  std::to_string(scale));
    }
    return scale;
}

void PlayerSettings::SetUiScale(int percent) {
    // Stored already on a step, so UiScale reads it back unchanged and has nothing to warn about.
    Store().SetInt(kUiScaleKey, ClampedUiScale(percent));
    Changed();
}

bool PlayerSettings::SolverHint() {
    return ReadSwitch(kSolverHintKey, false);
}

void PlayerSettings::SetSolverHint(bool on) {
    WriteSwitch(kSolverHintKey, on);
}

// The id is taken before the entry is added; the destructor finds the entry by it, since positions
// in the list shift as others leave.
PlayerSettings::Listener::Listener(std::function<void()> changed) : id_(AllListeners().nextId++) {
    AllListeners().list.emplace_back(id_, std::move(changed));
}

PlayerSettings::Listener::~Listener() {
    auto& list = AllListeners().list;
    std::erase_if(list, [this](const auto& entry) { return entry.first == id_; });
}

}  // namespace numbers
