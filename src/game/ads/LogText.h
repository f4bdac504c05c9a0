#pragma once

#include <string>
#include <string_view>

namespace numbers {

// Text from outside (a reply, an error) made safe for one log line: control characters are
// written as escapes ("\n", "\x1b"), so a reply can never start a line of its own.
std::string Printable(std::string_view text);

}  // namespace numbers
