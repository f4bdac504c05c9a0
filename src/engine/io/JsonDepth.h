#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Whether arrays and objects in text nest deeper than limit. Brackets inside strings do not
// count; text that is not JSON may be answered either way, as the parser refuses it anyway.
bool NestsDeeperThan(std::string_view text, std::size_t limit);

// The JSON value of text, or a discarded value with the reason in error when text is not JSON
// or nests deeper than maxDepth. Parsing itself does not recurse, but copying, comparing or
// writing the value out again does, as deep as it nests.
nlohmann::json ParseJsonWithin(std::string_view text, std::size_t maxDepth, std::string& error);

}  // namespace engine
