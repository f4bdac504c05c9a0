#include "app/QuitSignals.h"

#include <csignal>

namespace app {

namespace {
// A signal handler may only set a flag of this type.
volatile std::sig_atomic_t g_quit = 0;

extern "C" void OnQuitSignal(int /*signal*/) {
    g_quit = 1;
}
}  // namespace

void InstallQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignalled() {
    return g_quit != 0;
}

}  // namespace app
