/*
 * Cuts a descriptor's bytes into lines. Next looks for a line end in the buffer and has Fill read
 * another chunk only when none is there, so start_, scanned_ and buffer_ must always be changed
 * together. The quit flag is tested before each round, so once it is set even lines already
 * buffered are not handed out.
 */
#include "app/LineReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "app/QuitSignals.h"

namespace app {

namespace {
constexpr std::size_t kChunk = 64 * 1024;
}

LineReader::LineReader(std::size_t maxLine) : fd_(STDIN_FILENO), owned_(false), maxLine_(maxLine) {}

LineReader::LineReader(const std::string& path, std::size_t maxLine)
    : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)), owned_(true), maxLine_(maxLine) {}

LineReader::~LineReader() {
    if (owned_ && fd_ >= 0) {
        ::close(fd_);
    }
}

std::optional<LineReader::Line> LineReader::Next() {
    for (;;) {
        if (QuitSignalled()) {
            return std::nullopt;
        }
        if (!skipping_) {
            if (const auto end = buffer_.find('\n', scanned_); end != std::string::npos) {
                const bool tooLong = end - start_ > maxLine_;
                Line line{tooLong ? std::string() : buffer_.substr(start_, end - start_), tooLong};
                start_ = scanned_ = end + 1;
                return line;
            }
            // The next search starts here, so a long line arriving in many chunks is not scanned
            // again from its beginning.
            scanned_ = buffer_.size();
            if (buffer_.size() - start_ > maxLine_) {
                buffer_.clear();
                start_ = scanned_ = 0;
                // The line is reported now, and Fill throws away the rest of it, so it is not
                // reported a second time at its end.
                skipping_ = true;
                return Line{std::string(), true};
            }
        }
        if (ended_ || fd_ < 0) {
            // A last line without a line end is still handed out, once; an overlong one was
            // reported earlier.
            if (skipping_ || start_ == buffer_.size()) {
                return std::nullopt;
            }
            Line last{buffer_.substr(start_), false};
            buffer_.clear();
            start_ = scanned_ = 0;
            return last;
        }
        Fill();
    }
}

void LineReader::Fill() {
    // What was handed out goes before more is read, so the buffer holds one partial line at most.
    if (start_ > 0) {
        buffer_.erase(0, start_);
        scanned_ -= start_;
        start_ = 0;
    }
    std::array<char, kChunk> chunk{};
    const ssize_t got = ::read(fd_, chunk.data(), chunk.size());
    if (got <= 0) {
        // An interrupted read is not the end: control returns to Next, which tests the quit flag
        // before reading again.
        if (got == 0 || errno != EINTR) {
            ended_ = true;
        }
        return;
    }
    const auto size = static_cast<std::size_t>(got);
    if (!skipping_) {
        buffer_.append(chunk.data(), size);
        return;
    }
    if (const void* end = std::memchr(chunk.data(), '\n', size); end != nullptr) {
        const auto after =
            static_cast<std::size_t>(static_cast<const char*>(end) - chunk.data()) + 1;
        buffer_.append(chunk.data() + after, size - after);
        skipping_ = false;
    }
}

}  // namespace app
