#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/io/SafeFile.h"

namespace engine {

// The game's settings (not the player's progress): a JSON object shipped with the assets,
// overridden key by key by a file of the same name in the data directory, then by whatever the
// command line sets. A file that cannot be read or parsed, or a key of the wrong type, is
// logged and falls back, so a bad settings file never stops the game.
class Settings {
  public:
    static constexpr std::string_view kFileName = "settings.json";
    // Far beyond any real settings file, and small enough to read at every start-up.
    static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20U;
    static constexpr std::size_t kMaxDepth = 64;

    Settings() = default;
    explicit Settings(nlohmann::json values);

    // The shipped file, then the data directory's over it (either may be missing or empty).
    static Settings Load(const std::filesystem::path& shippedFile,
                         const std::filesystem::path& overrideFile);

    // Top-level keys of `overrides` replace ours. A file that is not a regular file of at most
    // kMaxFileBytes holding a JSON object nested at most kMaxDepth deep is ignored.
    void MergeFile(const std::filesystem::path& file, LinkPolicy links = LinkPolicy::Refuse);
    void Merge(nlohmann::json overrides);
    void Set(const std::string& key, nlohmann::json value);

    bool Has(std::string_view key) const;
    std::string String(std::string_view key, std::string fallback = {}) const;
    double Number(std::string_view key, double fallback = 0.0) const;
    bool Bool(std::string_view key, bool fallback = false) const;
    // An empty object when the key is missing or not an object.
    nlohmann::json Object(std::string_view key) const;

    const nlohmann::json& Values() const { return values_; }

  private:
    // The value under key when it has the kind asked for; a value of another kind is logged.
    const nlohmann::json* Find(std::string_view key, nlohmann::json::value_t kind,
                               std::string_view kindName) const;

    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
