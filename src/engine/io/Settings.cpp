#include "engine/io/Settings.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

Settings::Settings(nlohmann::json values) {
    Merge(values);
}

Settings Settings::Load(const std::filesystem::path& shippedFile,
                        const std::filesystem::path& overrideFile) {
    Settings settings;
    settings.MergeFile(shippedFile);
    settings.MergeFile(overrideFile);
    return settings;
}

void Settings::MergeFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.empty() || !std::filesystem::exists(file, ec)) {
        return;  // a missing file is the ordinary case for the override
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    if (in.is_open()) {
        text << in.rdbuf();
    }
    if (!in.is_open() || in.bad()) {
        Debug::LogError("Settings file " + file.string() + " cannot be read; it is ignored");
        return;
    }
    const nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Debug::LogError("Settings file " + file.string() + " is not a JSON object; it is ignored");
        return;
    }
    Merge(parsed);
}

void Settings::Merge(const nlohmann::json& overrides) {
    if (!overrides.is_object()) {
        Debug::LogError("Settings overrides are not a JSON object; they are ignored");
        return;
    }
    for (const auto& [key, value] : overrides.items()) {
        values_[key] = value;
    }
}

void Settings::Set(const std::string& key, nlohmann::json value) {
    values_[key] = std::move(value);
}

bool Settings::Has(std::string_view key) const {
    return values_.contains(key) && !values_.at(std::string(key)).is_null();
}

const nlohmann::json* Settings::Find(std::string_view key, nlohmann::json::value_t kind,
                                     std::string_view kindName) const {
    const auto it = values_.find(key);
    if (it == values_.end() || it->is_null()) {
        return nullptr;
    }
    const bool matches =
        kind == nlohmann::json::value_t::number_float ? it->is_number() : it->type() == kind;
    if (!matches) {
        Debug::LogError("Setting \"" + std::string(key) + "\" is not " + std::string(kindName) +
                        "; its default is used");
        return nullptr;
    }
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
    return value != nullptr ? *value : nlohmann::json::object();
}

}  // namespace engine
