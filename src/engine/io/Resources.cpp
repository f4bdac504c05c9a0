/*
 * Maps names to paths below assetsDir_ and reads the text there; parsing and caching sit on top,
 * in the header's templates. Load asks ResourceFile for a path and ReadFile for its text. LoadAll
 * takes names from NamesUnder and sends each back through Load, so those names must lead
 * ResourceFile to the same files again.
 */
#include "engine/io/Resources.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/SafeFile.h"

namespace engine {

namespace fs = std::filesystem;

bool IsSafeRelativePath(std::string_view path) {
    // A NUL would end the path early once it reaches a system call, so the file opened would not
    // be the one checked.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    // Whole components are compared: "a/../b" is refused, while "a..b" passes.
    const fs::path p{std::string(path)};
    return std::none_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
}

Resources::Resources(fs::path assetsDir) : assetsDir_(std::move(assetsDir)) {}

Resources& Resources::Get() {
    Resources* resources = World::Current().services().resources;
    if (resources == nullptr) {
        throw std::logic_error("this world has no resources");
    }
    return *resources;
}

std::optional<fs::path> Resources::ResourceFile(const std::string& name,
                                                std::string_view extension) const {
    if (!IsSafeRelativePath(name)) {
        return std::nullopt;
    }
    // The extension is appended, not swapped in, so the name "v1.2" finds "v1.2.json".
    fs::path file = assetsDir_ / "Resources" / (name + std::string(extension));
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    return file;
}

std::vector<std::string> Resources::NamesUnder(const std::string& path,
                                               std::string_view extension) const {
    std::vector<std::string> names;
    // An exact file wins over a folder of the same name.
    if (ResourceFile(path, extension)) {
        names.push_back(path);
        return names;
    }
    if (!IsSafeRelativePath(path)) {
        return names;
    }
    const fs::path root = assetsDir_ / "Resources";
    const fs::path folder = root / path;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        return names;
    }
    // A failed step ends the walk; names gathered before it are still returned.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != extension) {
            continue;
        }
        // Relative to root, not folder, so the result is a full resource name: for path "ui",
        // Resources/ui/menu/main.json gives "ui/menu/main".
        fs::path relative = it->path().lexically_relative(root);
        relative.replace_extension();
        names.push_back(relative.generic_string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> Resources::ReadFile(const fs::path& file) {
    // The assets are ours, but may be installed as links; a pipe or a device under an asset's
    // name must still not stall the start-up.
    constexpr std::size_t kMaxAssetBytes = std::size_t{16} << 20U;
    FileText read = ReadRegularFile(file, kMaxAssetBytes, LinkPolicy::Follow);
    if (read.status == FileText::Status::Read) {
        return std::move(read.text);
    }
    // A file that vanished after the caller's check stays silent.
    if (read.status != FileText::Status::Missing) {
        Debug::LogError("Asset file " + file.string() + " is not read: " + read.problem);
    }
    return std::nullopt;
}

void Resources::ReportBadAsset(const std::string& name, const std::string& error) {
    Debug::LogError("Resource \"" + name + "\" could not be read: " + error);
}

bool Resources::StreamingAssetExists(const std::string& relativePath) const {
    if (!IsSafeRelativePath(relativePath)) {
        return false;
    }
    std::error_code ec;
    return fs::is_regular_file(assetsDir_ / "StreamingAssets" / relativePath, ec);
}

std::optional<std::string> Resources::ReadStreamingAsset(const std::string& relativePath) const {
    // This also checks the name, which ReadFile does not.
    if (!StreamingAssetExists(relativePath)) {
        return std::nullopt;
    }
    return ReadFile(assetsDir_ / "StreamingAssets" / relativePath);
}

}  // namespace engine
