#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace app {

// True when path names folder itself or anything inside it, after resolving ".." and the
// symbolic links that exist (a link to the store counts as the store).
bool IsInsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder);

// Lets write fill a fresh temporary file in target's folder, then renames it to target, so
// target is either replaced whole or left as it was. False, with the reason, when write fails
// (the temporary file is removed) or the file cannot be made or renamed.
bool WriteThroughTemporary(const std::filesystem::path& target,
                           const std::function<bool(const std::filesystem::path&)>& write,
                           std::string& error);

}  // namespace app
