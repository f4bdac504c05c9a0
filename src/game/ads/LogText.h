#pragma once

#include <string>
#include <string_view>

namespace numbers {

// Text from outside (a reply, an error) made safe for one log line. The log filters every line
// itself, and filtering twice changes nothing, so a caller that filters first loses nothing.
std::string Printable(std::string_view text);

}  // namespace numbers
