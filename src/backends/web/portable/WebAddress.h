#pragma once

#include <string>

namespace backends::web {

// Why the page does not fetch `url` at all; empty when it may. Only https is spoken, except to
// this machine itself (http to 127.0.0.1, [::1] or localhost, where tests serve).
std::string RefusalOf(const std::string& url);

}  // namespace backends::web
