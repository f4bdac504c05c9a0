#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The folder where the game keeps what it writes: the store, the per-install identifier, the
// analytics log, the scheduled notifications, and the lock file that keeps a second copy of the
// game out (DataFolderLock).
class DataDirectory {
  public:
    // The first that applies: the override (the --data-dir option; a relative one is taken
    // from the working directory), $XDG_DATA_HOME/numbers when that is an absolute path,
    // $HOME/.local/share/numbers when HOME is absolute, else a private folder under the temp
    // directory (with a warning). The folder is created; one from the environment that cannot
    // be gives way to the temp folder (with an error). None, with the reason in `error`, when
    // no folder can be used: an override that fails is never replaced by another folder, and
    // the temp folder is used only if it is ours alone (see below).
    static std::optional<DataDirectory> TryResolve(const std::filesystem::path& override,
                                                   std::string& error);

    // As TryResolve, but an override that cannot be made gives way to the temp folder too
    // (with an error). When not even that can be used, the error is logged and the result has
    // no folder at all: IsUsable() is false and every file in it is an empty path, so nothing
    // is written anywhere.
    static DataDirectory Resolve(const std::filesystem::path& override = {});

    bool IsUsable() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }
    // A file inside the folder.
    std::filesystem::path File(std::string_view name) const {
        return IsUsable() ? path_ / name : std::filesystem::path();
    }
    // Where the key-value store lives.
    std::filesystem::path StorePath() const { return File("prefs.db"); }

  private:
    explicit DataDirectory(std::filesystem::path folder) : path_(std::move(folder)) {}
    // The temp directory is shared with every user of the machine, so its folder is made with
    // no access for anyone else, and one found there is used only if it is a real folder (not
    // a link), owned by us, that nobody else may enter. Anything else could be read or
    // planted by another user; it is refused (false, with the reason in `error`).
    static bool MakePrivateFolder(const std::filesystem::path& folder, std::string& error);
    static std::optional<DataDirectory> Find(const std::filesystem::path& override,
                                             bool overrideMayFallBack, std::string& error);

    std::filesystem::path path_;
};

}  // namespace engine
