#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The folder where the game keeps what it writes: the store, the per-install identifier, the
// analytics log, the scheduled notifications.
class DataDirectory {
  public:
    // The first that applies: the override (the --data-dir option; a relative one is taken
    // from the working directory), $XDG_DATA_HOME/numbers when that is an absolute path,
    // $HOME/.local/share/numbers when HOME is absolute, else a private folder under the temp
    // directory (with a warning). The folder is created; if that fails, the temp folder is
    // used instead (with an error).
    static DataDirectory Resolve(const std::filesystem::path& override = {});

    const std::filesystem::path& path() const { return path_; }
    // A file inside the folder.
    std::filesystem::path File(std::string_view name) const { return path_ / name; }
    // Where the key-value store lives.
    std::filesystem::path StorePath() const { return File("prefs.db"); }

  private:
    explicit DataDirectory(std::filesystem::path folder) : path_(std::move(folder)) {}

    std::filesystem::path path_;
};

}  // namespace engine
