/*
 * Gives log text the engine's own filter under a short name.
 */
#include "game/ads/LogText.h"

#include "engine/core/PrintableText.h"

namespace numbers {

std::string Printable(std::string_view text) {
    return engine::PrintableText(text);
}

}  // namespace numbers
