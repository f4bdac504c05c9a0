/*
 * Chooses the language file, loads it with English as the fallback and publishes the result as the
 * table behind Res::lang(). Awake loads before it starts listening to the settings, so
 * FollowChoice has a loaded file name to compare with. When the wanted file differs, FollowChoice
 * reloads, refreshes the labels and then raises languageChanged. LoadFile reads and logs one file,
 * while loadLanguages merges the two tables and swaps in the new one.
 */
#include "game/localization/Res.h"

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "game/localization/LanguageFile.h"
#include "game/localization/Localize.h"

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
    settings_ = std::make_unique<PlayerSettings::Listener>([this] { FollowChoice(); });
}

void Res::OnDestroy() {
    // The listener's callback captures this, so it must not outlive the component.
    settings_.reset();
}

void Res::FollowChoice() {
    if (CurrentFile() == nameLanguagesFile) {
        return;  // another setting changed, or a choice that reads the same file
    }
    setUpLanguage();
    loadLanguages();
    for (Localize* label : gameObject().world().FindObjectsOfType<Localize>(true)) {
        label->Refresh();
    }
    languageChanged.Raise();
}

std::string Res::FileFor(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    const bool russian = language == SystemLanguage::Russian ||
                         language == SystemLanguage::Ukrainian ||
                         language == SystemLanguage::Belarusian;
    return russian ? "ruru" : "enus";
}

std::string Res::CurrentFile() {
    const engine::Application& application = engine::Application::Get();
    // The player's choice is looked up only if the run was given no language and the current world
    // has a store. HasCurrent stands before Current, so the world is not asked for when there is
    // none.
    if (!application.languageGiven && engine::World::HasCurrent() &&
        engine::World::Current().services().store != nullptr) {
        switch (PlayerSettings::ChosenLanguage()) {
            case PlayerSettings::Language::English:
                return "enus";
            case PlayerSettings::Language::Russian:
                return "ruru";
            // Leaves the switch, so the device language decides below.
            case PlayerSettings::Language::System:
                break;
        }
    }
    return FileFor(application.systemLanguage);
}

void Res::setUpLanguage() {
    nameLanguagesFile = CurrentFile();
}

namespace {

constexpr const char* kEnglish = "enus";

std::string PathOf(const std::string& key) {
    return "/lang/" + key + ".json";
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

struct LoadedFile {
    std::optional<Languages> table;
    std::string text;
};

// The table of one language file, or none, with a log line for whatever is wrong with it. A
// problem with the English file is an error whatever the device's language: every other
// language leans on it.
LoadedFile LoadFile(const std::string& key) {
    // This level applies to refused fields; a file that is absent or unreadable is logged as an
    // error for any language.
    const engine::LogLevel level =
        key == kEnglish ? engine::LogLevel::Error : engine::LogLevel::Warning;
    const std::string path = PathOf(key);
    // Cuts the leading slash: log lines show "/lang/enus.json", while the asset lookup gets
    // "lang/enus.json".
    const std::string relative = path.substr(1);
    engine::Resources& resources = engine::Resources::Get();
    LoadedFile loaded;
    if (!resources.StreamingAssetExists(relative)) {
        engine::Debug::LogError("Streaming asset not found: " + path);
        return loaded;
    }
    const auto text = resources.ReadStreamingAsset(relative);
    if (!text) {
        engine::Debug::LogError("Language file " + path + " could not be read");
        return loaded;
    }
    LanguageFileReading reading = ReadLanguageFile(*text);
    if (!reading.table) {
        engine::Debug::LogError("Language file " + path + " could not be read: " + reading.error);
        return loaded;
    }
    for (const std::string& refused : reading.refused) {
        engine::Log::Global().Write(level, "Language file " + path + ": " + refused);
    }
    loaded.table = std::move(reading.table);
    // The text as read from the file, before any English filling; loadLanguages publishes it as
    // json.
    loaded.text = *text;
    return loaded;
}

}  // namespace

void Res::loadLanguages() {
    // English is loaded first whatever the chosen language, since the steps below may borrow from
    // it.
    LoadedFile english = LoadFile(kEnglish);
    const std::string englishPath = PathOf(kEnglish);
    if (!english.table) {
        engine::Debug::LogError("Without " + englishPath +
                                " no text stands in for a missing one: such labels and dialogs "
                                "stay empty");
    } else if (const auto lacking = MissingTexts(*english.table); !lacking.empty()) {
        engine::Debug::LogError("Language file " + englishPath + " lacks " + Joined(lacking) +
                                ": these texts stay empty");
    }

    const std::string path = PathOf(nameLanguagesFile);
    LoadedFile chosen;
    if (nameLanguagesFile == kEnglish) {
        // Moved rather than read a second time. Nothing below this branch uses english again.
        chosen = std::move(english);
    } else if (chosen = LoadFile(nameLanguagesFile); !chosen.table) {
        if (english.table) {
            engine::Debug::LogWarning("The English texts stand in for " + path);
            // Takes the English raw text along with the table, so json matches what is shown.
            // nameLanguagesFile keeps the requested name, and FollowChoice therefore does not
            // retry until a different file is wanted.
            chosen = std::move(english);
        }
    } else if (english.table) {
        // Fills chosen.table in place; the returned names serve only the log line.
        if (const auto taken = TakeMissingTexts(*chosen.table, *english.table); !taken.empty()) {
            engine::Debug::LogWarning("Language file " + path + " lacks " + Joined(taken) +
                                      ": the English text stands in");
        }
    } else if (const auto lacking = MissingTexts(*chosen.table); !lacking.empty()) {
        engine::Debug::LogError("Language file " + path + " lacks " + Joined(lacking) +
                                ": these texts stay empty");
    }

    // Empty when no table was loaded, because LoadFile sets text and table together.
    json = chosen.text;
    if (!chosen.table) {
        // Nothing loaded at all: an empty table, so labels show nothing rather than something
        // left over from an earlier load.
        lang_ = std::make_shared<const Languages>();
        return;
    }
    // The old table is released here, so a reference kept from an earlier lang() call must not be
    // used after a load; ask for it again.
    lang_ = std::make_shared<const Languages>(std::move(*chosen.table));
    // Called after the swap, so the receiver already finds the new table through lang(). A load
    // that produced no table has returned above without this call.
    if (interfaceLanguages != nullptr) {
        interfaceLanguages->onChangeLanguage();
    }
}

}  // namespace numbers
