#include <cstdio>
#include <cstdlib>

#include "backends/headless/HeadlessEngine.h"

int main() {
    std::puts("Numbers: the engine runs; the game arrives with the board.");
    return EXIT_SUCCESS;
}
