#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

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

// The headless game as a live process: commands go to its standard input one line at a time,
// replies come back one line at a time, and the test decides when it ends (a signal, say).
// Standard error is dropped.
class GameProcess {
  public:
    explicit GameProcess(const std::vector<std::string>& arguments) {
        int in[2];
        int out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
            return;
        }
        std::vector<std::string> argv{NUMBERS_BINARY};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        std::vector<char*> raw;
        for (std::string& a : argv) {
            raw.push_back(a.data());
        }
        raw.push_back(nullptr);
        // A game that ended must fail a write, not end the test with SIGPIPE.
        signal(SIGPIPE, SIG_IGN);
        pid_ = fork();
        if (pid_ == 0) {
            signal(SIGPIPE, SIG_DFL);
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            execv(raw[0], raw.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    ~GameProcess() {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            Wait();
        }
        CloseInput();
        if (out_ >= 0) {
            close(out_);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    // False when the game no longer reads (it ended).
    bool Send(const std::string& line) {
        const std::string text = line + "\n";
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = write(in_, text.data() + done, text.size() - done);
            if (n <= 0) {
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
        return true;
    }
    void CloseInput() {
        if (in_ >= 0) {
            close(in_);
            in_ = -1;
        }
    }

    // The next reply line; none at the end of output or when none came in time.
    std::optional<std::string> ReadLine(
        std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            if (const auto end = pending_.find('\n'); end != std::string::npos) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd fd{out_, POLLIN, 0};
            if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0) {
                return std::nullopt;
            }
            char buffer[65536];
            const ssize_t n = read(out_, buffer, sizeof buffer);
            if (n <= 0) {
                return std::nullopt;
            }
            pending_.append(buffer, static_cast<std::size_t>(n));
        }
    }

    void Signal(int signal) { kill(pid_, signal); }

    // Whether the game has read everything sent so far (the pipe holds nothing unread), so a
    // test can act once a command is in the game's hands instead of after a guessed delay.
    bool InputTaken() const {
        int unread = 0;
        return in_ >= 0 && ioctl(in_, FIONREAD, &unread) == 0 && unread == 0;
    }
    bool WaitUntilInputTaken(std::chrono::milliseconds bound = std::chrono::seconds(60)) const {
        const auto giveUp = std::chrono::steady_clock::now() + bound;
        while (!InputTaken() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return InputTaken();
    }

    // The exit status once the game has ended; none while it still runs after the bound, which
    // is there only so that a game that never ends fails the test instead of hanging it.
    std::optional<int> WaitFor(std::chrono::milliseconds bound) {
        const auto giveUp = std::chrono::steady_clock::now() + bound;
        while (!status_) {
            int raw = 0;
            const pid_t done = waitpid(pid_, &raw, WNOHANG);
            if (done == pid_) {
                status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
                break;
            }
            if (done < 0 || std::chrono::steady_clock::now() >= giveUp) {
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return status_;
    }

    // The exit status, or -(signal) when a signal ended it.
    int Wait() {
        if (!status_) {
            int raw = 0;
            waitpid(pid_, &raw, 0);
            status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
        }
        return *status_;
    }

  private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string pending_;
    std::optional<int> status_;
};

}  // namespace testing_support
