#include "engine/io/DataDirectory.h"

#include <unistd.h>

#include <cstdlib>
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
    if (ec) {
        temp = "/tmp";
    }
    return temp / (std::string(kFolderName) + "-" + std::to_string(getuid()));
}

bool Create(const fs::path& folder, bool privateToUser) {
    std::error_code ec;
    const bool created = fs::create_directories(folder, ec);
    if (ec) {
        Debug::LogError("cannot create the data directory " + folder.string() + ": " +
                        ec.message());
        return false;
    }
    if (!fs::is_directory(folder, ec)) {
        Debug::LogError("the data directory " + folder.string() + " is not a folder");
        return false;
    }
    if (created && privateToUser) {
        fs::permissions(folder, fs::perms::owner_all, ec);
    }
    return true;
}

}  // namespace

DataDirectory DataDirectory::Resolve(const fs::path& override) {
    const std::optional<fs::path> preferred = Preferred(override);
    if (preferred && Create(*preferred, false)) {
        return DataDirectory(*preferred);
    }
    fs::path temp = TempFolder();
    if (!preferred) {
        Debug::LogWarning("neither XDG_DATA_HOME nor HOME names a folder; keeping data in " +
                          temp.string() + ", which may not last");
    } else {
        Debug::LogError("keeping data in " + temp.string() + " instead, which may not last");
    }
    Create(temp, true);
    return DataDirectory(std::move(temp));
}

}  // namespace engine
