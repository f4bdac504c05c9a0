#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testing_support {

struct ProgramRun {
    int status = -1;
    std::string output;  // standard output (and standard error when asked)
};

// Runs the numbers program with the arguments (a shell fragment), under a wrapper command when
// one is given (xvfb-run, say), and collects what it prints.
inline ProgramRun RunNumbers(const std::string& arguments, bool withStderr = true,
                             const std::string& wrapper = "") {
    const std::string command = (wrapper.empty() ? "" : wrapper + " ") +
                                std::string(NUMBERS_BINARY) + " " + arguments +
                                (withStderr ? " 2>&1" : " 2>/dev/null");
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        run.output += buffer;
    }
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

}  // namespace testing_support
