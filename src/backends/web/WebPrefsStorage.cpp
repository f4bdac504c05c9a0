#include "backends/web/WebPrefsStorage.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "backends/web/WebBridge.h"
#include "engine/core/Log.h"
#include "engine/io/SafeFile.h"

namespace backends::web {

namespace {
using Json = nlohmann::json;
// Far above what a game stores (a board of thousands of cells is some tens of kilobytes).
constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20U;
}  // namespace

std::string WebPrefsStorage::Encode(const engine::StoreValues& values) {
    Json out = Json::object();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            out[key] = {{"i", *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            out[key] = {{"f", *f}};
        } else {
            out[key] = {{"s", std::get<std::string>(value)}};
        }
    }
    // Stored strings are the game's own, but a byte that is not UTF-8 must not fail the save.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

engine::StoreValues WebPrefsStorage::Decode(const std::string& text) {
    const Json in = Json::parse(text, nullptr, false);
    if (in.is_discarded() || !in.is_object()) {
        throw std::runtime_error("the saved store is not a JSON object");
    }
    engine::StoreValues values;
    for (const auto& [key, entry] : in.items()) {
        if (!entry.is_object() || entry.size() != 1) {
            engine::Debug::LogWarning("saved store: skipped the entry \"" + key + "\"");
            continue;
        }
        const std::string& tag = entry.begin().key();
        const Json& value = entry.begin().value();
        if (tag == "i" && value.is_number_integer() && value.get<std::int64_t>() >= INT32_MIN &&
            value.get<std::int64_t>() <= INT32_MAX) {
            values.emplace(key, static_cast<int>(value.get<std::int64_t>()));
        } else if (tag == "f" && value.is_number()) {
            values.emplace(key, value.get<float>());
        } else if (tag == "s" && value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else {
            engine::Debug::LogWarning("saved store: skipped the entry \"" + key + "\"");
        }
    }
    return values;
}

engine::StoreValues WebPrefsStorage::Load() {
    const engine::FileText file = engine::ReadRegularFile(file_, kMaxFileBytes);
    switch (file.status) {
        case engine::FileText::Status::Missing:
            kept_.clear();
            return kept_;
        case engine::FileText::Status::Read:
            kept_ = Decode(file.text);
            return kept_;
        default:
            throw std::runtime_error(file_.string() + " cannot be read: " + file.problem);
    }
}

void WebPrefsStorage::Write(bool clearAll, const std::set<std::string>& keys,
                            const engine::StoreValues& values) {
    engine::StoreValues next = clearAll ? engine::StoreValues{} : kept_;
    for (const std::string& key : keys) {
        if (const auto it = values.find(key); it != values.end()) {
            next.insert_or_assign(key, it->second);
        } else {
            next.erase(key);
        }
    }
    std::string problem;
    if (!engine::ReplaceFile(file_, Encode(next), problem)) {
        throw std::runtime_error("cannot write " + file_.string() + ": " + problem);
    }
    kept_ = std::move(next);
    numbers_js_persist();
}

}  // namespace backends::web
