#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A forward-only reader over JSON text for hot paths that know the shape they expect (the
// saved board). It allocates nothing for plain keys, validates everything it skips, and bounds
// nesting so hostile text cannot exhaust the stack. Once a call fails, every later call fails.
class JsonCursor {
  public:
    static constexpr int kMaxDepth = 64;

    explicit JsonCursor(std::string_view text) : text_(text) {}

    // Objects: BeginObject, then NextMember until it returns false (the closing brace). The key
    // points into the text or, when it had escapes, into a buffer that only the next call of
    // NextMember reuses: it stays good while the member's value is read or skipped.
    bool BeginObject();
    bool NextMember(std::string_view& key);
    // Arrays: BeginArray, then NextElement until it returns false (the closing bracket).
    bool BeginArray();
    bool NextElement();

    // An integer token (no fraction, no exponent).
    bool ReadInt(std::int64_t& value);
    bool SkipValue();
    // True when only white space is left.
    bool AtEnd();
    bool PeekObject();
    bool PeekArray();

    bool failed() const { return failed_; }

  private:
    struct Frame {
        bool first = true;
    };
    void SkipSpace();
    bool Fail() {
        failed_ = true;
        return false;
    }
    bool ReadStringInto(std::string_view& out);
    bool SkipString();
    bool SkipNumber();
    bool SkipLiteral(std::string_view literal);
    bool SkipValueAt();
    bool NextSkippedMember();
    bool SkipColon();
    bool Open(char bracket);
    bool Next(char close);

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string scratch_;  // a key that needed unescaping
    Frame frames_[kMaxDepth + 1];
    int depth_ = 0;
    bool failed_ = false;
};

}  // namespace engine
