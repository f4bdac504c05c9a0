#pragma once

#include <optional>
#include <string>

namespace app {

// Reads lines from a file descriptor with plain read(2), so a quit signal interrupts a wait
// for input: the stream classes retry an interrupted read and would keep the game waiting.
class LineReader {
  public:
    // Standard input; not closed.
    LineReader();
    // A file (or a pipe, a FIFO); closed with the reader. valid() tells whether it opened.
    explicit LineReader(const std::string& path);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool valid() const { return fd_ >= 0; }
    // The next line without its end; none at the end of input, on an error, or once a quit
    // signal arrived.
    std::optional<std::string> Next();

  private:
    int fd_;
    bool owned_;
    std::string buffer_;
    bool ended_ = false;
};

}  // namespace app
