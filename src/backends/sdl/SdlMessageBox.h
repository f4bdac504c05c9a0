#pragma once

#include <string>

namespace backends::sdl {

// A modal error box with one button, for what must stop the game before its window can be of
// use; it returns once the player has closed it. SDL need not have started. False, with SDL's
// reason, when there is no display to show it on.
bool ShowErrorBox(const std::string& title, const std::string& message, std::string* reason);

}  // namespace backends::sdl
