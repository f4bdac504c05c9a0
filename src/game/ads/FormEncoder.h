#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace numbers {

// application/x-www-form-urlencoded, fields in the order given. Everything but letters,
// digits and "-._~" is percent-encoded (UTF-8 bytes as they are), so no value can add a field.
std::string UrlEncode(std::string_view text);
std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace numbers
