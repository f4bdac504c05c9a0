#include "app/Launch.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "app/SafeOutputFile.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/DataDirectory.h"
#include "engine/time/DateTimeText.h"
#include "scenes/SceneList.h"

namespace app {

namespace {

bool ReadPrefs(const std::string& file, LaunchSettings& settings, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read the prefs file " + file;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::ordered_json prefs = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (prefs.is_discarded() || !prefs.is_object()) {
        error = "the prefs file " + file + " is not a JSON object";
        return false;
    }
    for (const auto& [key, value] : prefs.items()) {
        // A whole number from zero up is read as unsigned: as a signed one, a number above the
        // signed 64-bit range would wrap round into the range of an int.
        const bool fitsInt =
            value.is_number_unsigned()
                ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX)
                : value.is_number_integer() && value.get<std::int64_t>() >= INT32_MIN &&
                      value.get<std::int64_t>() <= INT32_MAX;
        if (fitsInt) {
            settings.prefs.emplace_back(key, static_cast<int>(value.get<std::int64_t>()));
        } else if (value.is_string()) {
            settings.prefs.emplace_back(key, value.get<std::string>());
        } else {
            error = "prefs key \"" + key + "\" must hold a 32-bit integer or a string";
            return false;
        }
    }
    return true;
}

// A folder the player named is used or refused: quietly keeping the progress somewhere else
// would lose it at the next start with the same option.
bool UsableDataFolder(const std::filesystem::path& folder, std::string& error) {
    if (folder.empty()) {
        error = "--data-dir names no folder";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        error = "cannot use the data folder " + folder.string() + ": " +
                (ec ? ec.message() : std::string("it is not a folder"));
        return false;
    }
    // A folder we may not read would start a new player's game over the progress in it. One
    // we may read but not write is fine: the store then reads it and saves nothing.
    const std::filesystem::directory_iterator listing(folder, ec);
    if (!ec) {
        (void)std::filesystem::status(folder / "prefs.db", ec);
    }
    if (ec && ec != std::errc::no_such_file_or_directory) {
        error = "cannot read the data folder " + folder.string() + ": " + ec.message();
        return false;
    }
    return true;
}

// The texts and the sounds' list come from here; a game without them is no game.
bool UsableAssets(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    for (const char* part : {"StreamingAssets/lang", "Resources"}) {
        if (!std::filesystem::is_directory(folder / part, ec)) {
            error = "the assets folder " + folder.string() + " is missing or incomplete (no " +
                    part + "); give the right one with --assets DIR";
            return false;
        }
    }
    return true;
}

// An installed game keeps its assets at a fixed place beside its own binary, wherever the
// install was put or moved to; a binary that has none there (the one in the build folder) reads
// the source tree's. Only the link is read here: the files are opened as every asset is.
std::filesystem::path DefaultAssets() {
#ifdef NUMBERS_INSTALLED_ASSETS  // the page has no install: its assets are packed with it
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && self.is_absolute()) {
        const std::filesystem::path installed =
            (self.parent_path() / NUMBERS_INSTALLED_ASSETS).lexically_normal();
        std::string unusable;
        if (UsableAssets(installed, unusable)) {
            return installed;
        }
    }
#endif
    return NUMBERS_ASSETS_DIR;
}

}  // namespace

std::optional<engine::LocalTime> ParseIsoLocalTime(const std::string& text) {
    // YYYY-MM-DDTHH:MM:SS, read through the general form the store uses.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T') {
        return std::nullopt;
    }
    const std::string general = text.substr(5, 2) + "/" + text.substr(8, 2) + "/" +
                                text.substr(0, 4) + " " + text.substr(11);
    return engine::ParseGeneralDateTime(general);
}

std::optional<LaunchSettings> PrepareLaunch(const Options& options, std::string& error) {
    LaunchSettings settings;
    if (options.dataDir && !UsableDataFolder(*options.dataDir, error)) {
        return std::nullopt;
    }
    settings.config.assetsDir =
        options.assetsDir ? std::filesystem::path(*options.assetsDir) : DefaultAssets();
    if (!UsableAssets(settings.config.assetsDir, error)) {
        return std::nullopt;
    }
    const engine::DataDirectory data = engine::DataDirectory::Resolve(
        options.dataDir ? std::filesystem::path(*options.dataDir) : std::filesystem::path());
    settings.dataDir = data.path();
    settings.analyticsFile = data.File("analytics.jsonl");
    if (options.screenshot && IsInsideFolder(*options.screenshot, settings.dataDir)) {
        error = "a screenshot is not written into the data folder " + settings.dataDir.string();
        return std::nullopt;
    }
    settings.config.storePath = data.StorePath();
    // A picture (or a page) of a phone's shape gets the game laid out for that shape.
    const engine::Screen::Size screen = engine::Screen::ShapedFor(options.width, options.height);
    settings.config.screenWidth = screen.width;
    settings.config.screenHeight = screen.height;
    if (options.lang) {
        settings.config.language = *options.lang == "ruru" ? engine::SystemLanguage::Russian
                                                           : engine::SystemLanguage::English;
        settings.config.languageGiven = true;
    } else {
        settings.config.language = engine::Application::LanguageFromEnvironment();
    }
    if (options.now) {
        settings.now = ParseIsoLocalTime(*options.now);
        if (!settings.now) {
            error = "--now takes YYYY-MM-DDTHH:MM:SS";
            return std::nullopt;
        }
    }
    if (options.prefs && !ReadPrefs(*options.prefs, settings, error)) {
        return std::nullopt;
    }
    return settings;
}

std::optional<engine::DataFolderLock> ClaimDataFolder(const std::filesystem::path& folder,
                                                      std::string& error) {
    engine::DataFolderLock lock = engine::DataFolderLock::Acquire(folder);
    switch (lock.status()) {
        case engine::DataFolderLock::Status::Held:
            break;
        case engine::DataFolderLock::Status::HeldByAnother:
            error = "another copy of the game is already using the data folder " + folder.string() +
                    "; close it first, or give this one another --data-dir";
            return std::nullopt;
        case engine::DataFolderLock::Status::Refused:
            error = "cannot lock the data folder " + folder.string() + ": " + lock.reason();
            return std::nullopt;
        case engine::DataFolderLock::Status::NotAvailable:
            if (!folder.empty()) {
                engine::Debug::LogWarning("the data folder " + folder.string() +
                                          " is not locked (" + lock.reason() +
                                          "); a second copy of the game could use it too");
            }
            break;
    }
    return lock;
}

void StartGame(engine::Engine& engine, const LaunchSettings& settings) {
    for (const auto& [key, value] : settings.prefs) {
        if (const int* i = std::get_if<int>(&value)) {
            engine.store().SetInt(key, *i);
        } else {
            engine.store().SetString(key, std::get<std::string>(value));
        }
    }
    if (settings.now) {
        engine.wallClock().Set(*settings.now);
    }
    scenes::SceneList::Register(engine.scenes());
    scenes::SceneList::LoadFirst(engine.scenes());
}

}  // namespace app
