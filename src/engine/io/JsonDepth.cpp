/*
 * Guards the JSON parser with a linear scan that counts open brackets, so text nested too deep is
 * refused before a tree is built for it.
 */
#include "engine/io/JsonDepth.h"

namespace engine {

bool NestsDeeperThan(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        // Within a string only the closing quote matters, and a backslash shields the next
        // character: in "a\"[" the bracket is still text and is not counted.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Depth equal to the limit passes: with limit 2, [[]] is accepted and [[[ returns at
            // its third bracket.
            if (++depth > limit) {
                return true;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closer at depth zero is ignored, because the unsigned count would wrap.
            --depth;
        }
    }
    return false;
}

nlohmann::json ParseJsonWithin(std::string_view text, std::size_t maxDepth, std::string& error) {
    if (NestsDeeperThan(text, maxDepth)) {
        error = "it is nested deeper than " + std::to_string(maxDepth) + " levels";
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        error = "it is not JSON";
    }
    return value;
}

}  // namespace engine
