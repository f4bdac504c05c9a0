#pragma once

#include <string>
#include <string_view>

namespace backends::web {

// SDL's name for a key the browser reports by its `key` and `code`, so the game reads the same
// names as on the desktop; empty for a key the game has no use for (a lone Shift, say). A
// letter or digit goes by what it types when that is Latin, else by where it sits, so the
// shortcuts stay where they are on a layout that types no Latin there (Russian, say).
std::string SdlKeyName(std::string_view key, std::string_view code);

}  // namespace backends::web
