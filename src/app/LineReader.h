#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace app {

// Reads lines from a file descriptor with plain read(2), so a quit signal interrupts a wait
// for input: the stream classes retry an interrupted read and would keep the game waiting.
// Each byte is looked at once, and no line holds more than the cap in memory: a script can be
// any size, a single line cannot.
class LineReader {
  public:
    static constexpr std::size_t kDefaultMaxLine = std::size_t{1} << 20;

    struct Line {
        std::string text;      // without its end; empty when too long
        bool tooLong = false;  // the line passed the cap; the rest of it is skipped unread
    };

    // Standard input; not closed.
    explicit LineReader(std::size_t maxLine = kDefaultMaxLine);
    // A file (or a pipe, a FIFO); closed with the reader. valid() tells whether it opened.
    explicit LineReader(const std::string& path, std::size_t maxLine = kDefaultMaxLine);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool valid() const { return fd_ >= 0; }
    std::size_t maxLine() const { return maxLine_; }
    // The next line; none at the end of input, on an error, or once a quit signal arrived. A
    // line over the cap is reported as soon as it passes it (tooLong), and reading goes on at
    // the line after it.
    std::optional<Line> Next();

  private:
    // Reads one chunk into the buffer (or, while skipping, drops it up to its first line end).
    void Fill();

    int fd_;
    bool owned_;
    std::size_t maxLine_;
    std::string buffer_;
    std::size_t start_ = 0;    // where the pending line begins in buffer_
    std::size_t scanned_ = 0;  // buffer_ holds no line end between start_ and here
    bool skipping_ = false;    // inside a line that was too long
    bool ended_ = false;
};

}  // namespace app
