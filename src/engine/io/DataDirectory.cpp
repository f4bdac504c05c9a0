/*
 * Picks the folder the game writes to and makes sure it exists. Find takes the preferred folder
 * from the override or the environment and tries to create it; failing that, it turns to a
 * per-user folder in the shared temp directory, which must pass ownership and mode checks.
 * TryResolve and Resolve differ in whether a failed override may fall back, and in how a total
 * failure reaches the caller: an empty optional with the reason, or an object with an empty path.
 */
#include "engine/io/DataDirectory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFolderName = "numbers";

// An environment variable that names an absolute folder. A relative one would move with the
// working directory, and the player's progress with it, so it is ignored.
std::optional<fs::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset and gives no warning.
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    fs::path folder(value);
    if (!folder.is_absolute()) {
        Debug::LogWarning(std::string(name) + " is not an absolute path (\"" + value +
                          "\"); ignoring it");
        return std::nullopt;
    }
    return folder;
}

std::optional<fs::path> Preferred(const fs::path& override) {
    if (!override.empty()) {
        std::error_code ec;
        // Made absolute now, so a later change of working directory can't move the data; if that
        // fails, the path is kept as given.
        fs::path absolute = fs::absolute(override, ec);
        return ec ? override : absolute;
    }
    if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME")) {
        return *xdg / kFolderName;
    }
    if (auto home = AbsoluteFromEnvironment("HOME")) {
        return *home / ".local" / "share" / kFolderName;
    }
    return std::nullopt;
}

// Per user, since the temp directory is shared.
fs::path TempFolder() {
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    // This fails when, say, TMPDIR names a folder that does not exist.
    if (ec) {
        temp = "/tmp";
    }
    return temp / (std::string(kFolderName) + "-" + std::to_string(getuid()));
}

bool Create(const fs::path& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // create_directories also returns false for a folder that is already there, so ec is what
    // tells a failure.
    if (ec) {
        error = "cannot create the data directory " + folder.string() + ": " + ec.message();
        return false;
    }
    if (!fs::is_directory(folder, ec)) {
        error = "the data directory " + folder.string() + " is not a folder";
        return false;
    }
    return true;
}

std::string Octal(mode_t mode) {
    char text[8];
    // The mask drops the file type bits: a folder's 040755 prints as 0755.
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

}  // namespace

bool DataDirectory::MakePrivateFolder(const fs::path& folder, std::string& error) {
    const auto refuse = [&](const std::string& why) {
        error = "refusing the data directory " + folder.string() + ": " + why;
        return false;
    };
    // Made with its final mode at once, so there is no moment at which others may enter.
    const bool created = ::mkdir(folder.c_str(), S_IRWXU) == 0;
    if (!created && errno != EEXIST) {
        return refuse(std::string("cannot create it: ") + std::strerror(errno));
    }
    struct stat info {};
    // lstat describes a link itself where stat would follow it; the link check below depends on
    // that.
    if (::lstat(folder.c_str(), &info) != 0) {
        return refuse(std::string("cannot examine it: ") + std::strerror(errno));
    }
    if (S_ISLNK(info.st_mode)) {
        return refuse("it is a symbolic link");
    }
    if (!S_ISDIR(info.st_mode)) {
        return refuse("it is not a folder");
    }
    if (info.st_uid != geteuid()) {
        return refuse("it belongs to another user (uid " + std::to_string(info.st_uid) + ")");
    }
    // A single group or other bit is enough to refuse: 0750 masked with 0077 leaves 0050.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        return refuse("other users may use it (mode " + Octal(info.st_mode) + ")");
    }
    // With a umask of 0277, for example, mkdir leaves 0500, and the chmod brings back 0700.
    if (created && (info.st_mode & S_IRWXU) != S_IRWXU) {
        // The umask took some of our own access away; it can only ever take, never add.
        ::chmod(folder.c_str(), S_IRWXU);
    }
    return true;
}

std::optional<DataDirectory> DataDirectory::Find(const fs::path& override, bool overrideMayFallBack,
                                                 std::string& error) {
    const std::optional<fs::path> preferred = Preferred(override);
    if (preferred) {
        if (Create(*preferred, error)) {
            return DataDirectory(*preferred);
        }
        // The reason Create put in error goes to the caller as it is.
        if (!override.empty() && !overrideMayFallBack) {
            return std::nullopt;
        }
        Debug::LogError(error);
        // Already logged, so a temp folder that works leaves the caller an empty error.
        error.clear();
    }
    fs::path temp = TempFolder();
    if (!MakePrivateFolder(temp, error)) {
        return std::nullopt;
    }
    if (preferred) {
        Debug::LogError("keeping data in " + temp.string() + " instead, which may not last");
    } else {
        Debug::LogWarning("neither XDG_DATA_HOME nor HOME names a folder; keeping data in " +
                          temp.string() + ", which may not last");
    }
    return DataDirectory(std::move(temp));
}

std::optional<DataDirectory> DataDirectory::TryResolve(const fs::path& override,
                                                       std::string& error) {
    return Find(override, false, error);
}

DataDirectory DataDirectory::Resolve(const fs::path& override) {
    std::string error;
    if (std::optional<DataDirectory> found = Find(override, true, error)) {
        return std::move(*found);
    }
    // Here error tells why the temp folder failed; a preferred folder's failure was logged in
    // Find.
    Debug::LogError(error + "; nothing the game writes will be kept");
    return DataDirectory(fs::path());
}

}  // namespace engine
