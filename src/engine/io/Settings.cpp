/*
 * Layers JSON objects into one table, values_, and answers typed lookups from it. Later layers
 * win, so the order of the merges is the order of precedence. MergeFile turns a bad file away
 * before Merge runs, which leaves the earlier layers as they were. The typed getters go through
 * Find and use their fallback when it returns null.
 */
#include "engine/io/Settings.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/io/JsonDepth.h"
#include "engine/io/SafeFile.h"

namespace engine {

Settings::Settings(nlohmann::json values) {
    // Going through Merge keeps values_ an object even when given an array or a number.
    Merge(std::move(values));
}

Settings Settings::Load(const std::filesystem::path& shippedFile,
                        const std::filesystem::path& overrideFile) {
    Settings settings;
    // The shipped file may be installed as a link; the data folder's is the player's own.
    settings.MergeFile(shippedFile, LinkPolicy::Follow);
    settings.MergeFile(overrideFile, LinkPolicy::Refuse);
    return settings;
}

void Settings::MergeFile(const std::filesystem::path& file, LinkPolicy links) {
    if (file.empty()) {
        return;
    }
    FileText read = ReadRegularFile(file, kMaxFileBytes, links);
    if (read.status == FileText::Status::Missing) {
        return;  // the ordinary case for the override
    }
    if (read.status != FileText::Status::Read) {
        Debug::LogError("Settings file " + file.string() + " is ignored: " + read.problem);
        return;
    }
    std::string why;
    nlohmann::json parsed = ParseJsonWithin(read.text, kMaxDepth, why);
    // A failed parse arrives as a discarded value with its reason in why; a valid document such as
    // [1, 2] parses but has no keys to merge.
    if (parsed.is_discarded() || !parsed.is_object()) {
        Debug::LogError("Settings file " + file.string() + " is ignored: " +
                        (parsed.is_discarded() ? why : std::string("it is not a JSON object")));
        return;
    }
    Merge(std::move(parsed));
}

void Settings::Merge(nlohmann::json overrides) {
    if (!overrides.is_object()) {
        Debug::LogError("Settings overrides are not a JSON object; they are ignored");
        return;
    }
    // Moved, never copied: a copy of a value recurses as deep as the value nests.
    for (const auto& item : overrides.items()) {
        // The whole value is replaced, with no merging inside it: {"a": {"x": 1, "y": 2}}
        // overridden by {"a": {"x": 5}} loses y.
        values_[item.key()] = std::move(item.value());
    }
}
void Settings::Set(const std::string& key, nlohmann::json value) {
    values_[key] = std::move(value);
}

bool Settings::Has(std::string_view key) const {
    // contains comes first because at throws on a missing key.
    return values_.contains(key) && !values_.at(std::string(key)).is_null();
}

const nlohmann::json* Settings::Find(std::string_view key, nlohmann::json::value_t kind,
                                     std::string_view kindName) const {
    const auto it = values_.find(key);
    // Null counts as unset, so a null override hides the shipped value and gives the caller's
    // fallback without a log line.
    if (it == values_.end() || it->is_null()) {
        return nullptr;
    }
    // number_float stands for every number here: 3 is stored as an integer type, so comparing
    // types alone would reject it.
    const bool matches =
        kind == nlohmann::json::value_t::number_float ? it->is_number() : it->type() == kind;
    if (!matches) {
        Debug::LogError("Setting \"" + std::string(key) + "\" is not " + std::string(kindName) +
                        "; its default is used");
        return nullptr;
    }
    // Points into values_, so it must be used before that entry is changed; the getters copy from
    // it at once.
    return &*it;
}

std::string Settings::String(std::string_view key, std::string fallback) const {
    const nlohmann::json* value = Find(key, nlohmann::json::value_t::string, "a string");
    return value != nullptr ? value->get<std::string>() : fallback;
}

double Settings::Number(std::string_view key, double fallback) const {
    const nlohmann::json* value = Find(key, nlohmann::json::value_t::number_float, "a number");
    return value != nullptr ? value->get<double>() : fallback;
}

bool Settings::Bool(std::string_view key, bool fallback) const {
    const nlohmann::json* value = Find(key, nlohmann::json::value_t::boolean, "true or false");
    return value != nullptr ? value->get<bool>() : fallback;
}

nlohmann::json Settings::Object(std::string_view key) const {
    const nlohmann::json* value = Find(key, nlohmann::json::value_t::object, "an object");
    // The caller gets a copy, and changing it leaves the settings alone.
    return value != nullptr ? *value : nlohmann::json::object();
}

}  // namespace engine
