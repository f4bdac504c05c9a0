#pragma once

#include <string>

#include "engine/platform/IPrefsStorage.h"

namespace backends::web {

// The store's entries as the page keeps them, one JSON object, each entry with its type:
// {"key":{"i":1}}, {"f":0.5} or {"s":"text"}. Decoding throws on text that is not such an
// object; an entry that does not read as one of the three types is skipped with a warning.
std::string EncodePrefs(const engine::StoreValues& values);
engine::StoreValues DecodePrefs(const std::string& text);

}  // namespace backends::web
