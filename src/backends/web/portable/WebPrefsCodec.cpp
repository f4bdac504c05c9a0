/*
 * Converts the store's entries to JSON text and back, with a one-letter tag beside each value to
 * keep its type. Without the tag a float of 1 and an int of 1 could not be told apart on reading.
 * Decoding is strict about the whole text but lenient about single entries, so one bad entry does
 * not cost the rest.
 */
#include "backends/web/portable/WebPrefsCodec.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"

namespace backends::web {

namespace {
using Json = nlohmann::json;
}  // namespace

std::string EncodePrefs(const engine::StoreValues& values) {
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

engine::StoreValues DecodePrefs(const std::string& text) {
    // With exceptions turned off the parser returns a discarded value, so broken or empty text and
    // a non-object both end in the one error below.
    const Json in = Json::parse(text, nullptr, false);
    if (in.is_discarded() || !in.is_object()) {
        throw std::runtime_error("the saved store is not a JSON object");
    }
    engine::StoreValues values;
    for (const auto& [key, entry] : in.items()) {
        // Exactly one tag is allowed: {"i":1,"f":2} would leave the type open.
        if (!entry.is_object() || entry.size() != 1) {
            engine::Debug::LogWarning("saved store: skipped the entry \"" + key + "\"");
            continue;
        }
        const std::string& tag = entry.begin().key();
        const Json& value = entry.begin().value();
        // The range is checked in 64 bits before narrowing: 3000000000 is skipped, not wrapped to
        // a negative int.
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

}  // namespace backends::web
