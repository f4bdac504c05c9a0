#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A failure of the SQLite layer. What matters to callers is whether the file itself is bad (and
// can be replaced) or merely cannot be used right now (busy, unwritable, out of space) or by this
// version at all, in which case the file must be left alone.
class SqliteError : public std::runtime_error {
  public:
    enum class Kind {
        Corrupt,      // not a database, damaged, or not a store of ours
        Busy,         // another connection holds the lock
        Unavailable,  // anything else: permissions, I/O, disk full, misuse
        Newer         // ours, but written by a newer version: it must be left as it is
    };

    // Classifies an SQLite result code.
    SqliteError(const std::string& message, int code);
    SqliteError(Kind kind, const std::string& message);

    Kind kind() const { return kind_; }
    int code() const { return code_; }

  private:
    Kind kind_;
    int code_;
};

}  // namespace engine
