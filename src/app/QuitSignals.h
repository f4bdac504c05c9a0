#pragma once

namespace app {

// SIGINT and SIGTERM ask the game to quit the normal way (which saves). A blocking read is
// interrupted rather than restarted, so a game waiting for input hears the signal too.
void InstallQuitSignals();
bool QuitSignalled();

}  // namespace app
