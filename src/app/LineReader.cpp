#include "app/LineReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "app/QuitSignals.h"

namespace app {

LineReader::LineReader() : fd_(STDIN_FILENO), owned_(false) {}

LineReader::LineReader(const std::string& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)), owned_(true) {}

LineReader::~LineReader() {
    if (owned_ && fd_ >= 0) {
        ::close(fd_);
    }
}

std::optional<std::string> LineReader::Next() {
    for (;;) {
        if (QuitSignalled()) {
            return std::nullopt;
        }
        if (const auto end = buffer_.find('\n'); end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return line;
        }
        if (ended_ || fd_ < 0) {
            if (buffer_.empty()) {
                return std::nullopt;
            }
            std::string last;
            last.swap(buffer_);
            return last;
        }
        char chunk[4096];
        const ssize_t got = ::read(fd_, chunk, sizeof chunk);
        if (got > 0) {
            buffer_.append(chunk, static_cast<std::size_t>(got));
        } else if (got == 0) {
            ended_ = true;
        } else if (errno != EINTR) {
            ended_ = true;
        }
    }
}

}  // namespace app
