#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text made safe for one log line: control characters (and DEL) are written as escapes ("\n",
// "\t", "\x1b"), so outside text can neither start a line of its own nor reach a terminal as a
// command. Backslashes are kept as they are, so text that went through once passes again
// unchanged: a line escaped by its writer is not escaped a second time by the log.
std::string PrintableText(std::string_view text);

// Whether PrintableText would return text unchanged.
bool IsPrintableText(std::string_view text);

}  // namespace engine
