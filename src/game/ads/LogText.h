#pragma once

#include <string>
#include <string_view>

namespace numbers {

// Text from outside (a reply, an error) made safe for one log line. The log filters every line
// itself; this stays for text that is shown or kept somewhere other than the log.
std::string Printable(std::string_view text);

}  // namespace numbers
