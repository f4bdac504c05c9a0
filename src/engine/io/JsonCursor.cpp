#include "engine/io/JsonCursor.h"

#include <limits>

namespace engine {

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHex(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
}  // namespace

void JsonCursor::SkipSpace() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            return;
        }
        ++pos_;
    }
}

bool JsonCursor::AtEnd() {
    if (failed_) {
        return false;
    }
    SkipSpace();
    return pos_ == text_.size();
}

bool JsonCursor::PeekObject() {
    SkipSpace();
    return !failed_ && pos_ < text_.size() && text_[pos_] == '{';
}

bool JsonCursor::PeekArray() {
    SkipSpace();
    return !failed_ && pos_ < text_.size() && text_[pos_] == '[';
}

bool JsonCursor::Open(char bracket) {
    if (failed_) {
        return false;
    }
    SkipSpace();
    if (pos_ >= text_.size() || text_[pos_] != bracket || depth_ >= kMaxDepth) {
        return Fail();
    }
    ++pos_;
    frames_[++depth_] = Frame{};
    return true;
}

bool JsonCursor::BeginObject() {
    return Open('{');
}
bool JsonCursor::BeginArray() {
    return Open('[');
}

// After the opening bracket or a finished element: true when another element follows (its
// separating comma consumed), false at the closing bracket (consumed) or on an error.
bool JsonCursor::Next(char close) {
    if (failed_ || depth_ == 0) {
        return Fail();
    }
    SkipSpace();
    if (pos_ >= text_.size()) {
        return Fail();
    }
    Frame& frame = frames_[depth_];
    if (text_[pos_] == close) {
        ++pos_;
        --depth_;
        return false;
    }
    if (!frame.first) {
        if (text_[pos_] != ',') {
            return Fail();
        }
        ++pos_;
        SkipSpace();
    }
    frame.first = false;
    return true;
}

bool JsonCursor::NextElement() {
    return Next(']');
}

bool JsonCursor::NextMember(std::string_view& key) {
    return Next('}') && ReadStringInto(key) && SkipColon();
}

// Skipping validates a key but never decodes it, so the scratch buffer, and with it the key a
// caller holds while it skips that member's value, stays as it was.
bool JsonCursor::NextSkippedMember() {
    return Next('}') && SkipString() && SkipColon();
}

bool JsonCursor::SkipColon() {
    SkipSpace();
    if (pos_ >= text_.size() || text_[pos_] != ':') {
        return Fail();
    }
    ++pos_;
    return true;
}

bool JsonCursor::ReadStringInto(std::string_view& out) {
    if (pos_ >= text_.size() || text_[pos_] != '"') {
        return Fail();
    }
    const std::size_t start = pos_ + 1;
    std::size_t i = start;
    while (i < text_.size() && text_[i] != '"' && text_[i] != '\\' &&
           static_cast<unsigned char>(text_[i]) >= 0x20) {
        ++i;
    }
    if (i < text_.size() && text_[i] == '"') {
        out = text_.substr(start, i - start);
        pos_ = i + 1;
        return true;
    }
    // Escapes (or an error): validate by skipping, then decode the simple escapes. A key with
    // \u escapes never matches ours, so it is kept as written.
    const std::size_t from = pos_;
    if (!SkipString()) {
        return false;
    }
    scratch_.clear();
    for (std::size_t k = from + 1; k + 1 < pos_; ++k) {
        char c = text_[k];
        if (c == '\\') {
            const char e = text_[++k];
            c = e == 'n'   ? '\n'
                : e == 't' ? '\t'
                : e == 'r' ? '\r'
                : e == 'b' ? '\b'
                : e == 'f' ? '\f'
                           : e;
            if (e == 'u') {
                scratch_ += "\\u";
                continue;
            }
        }
        scratch_.push_back(c);
    }
    out = scratch_;
    return true;
}

bool JsonCursor::SkipString() {
    if (pos_ >= text_.size() || text_[pos_] != '"') {
        return Fail();
    }
    ++pos_;
    while (pos_ < text_.size()) {
        const char c = text_[pos_++];
        if (c == '"') {
            return true;
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            return Fail();
        }
        if (c == '\\') {
            if (pos_ >= text_.size()) {
                return Fail();
            }
            const char e = text_[pos_++];
            if (e == 'u') {
                for (int h = 0; h < 4; ++h) {
                    if (pos_ >= text_.size() || !IsHex(text_[pos_++])) {
                        return Fail();
                    }
                }
            } else if (e != '"' && e != '\\' && e != '/' && e != 'b' && e != 'f' && e != 'n' &&
                       e != 'r' && e != 't') {
                return Fail();
            }
        }
    }
    return Fail();
}

bool JsonCursor::SkipNumber() {
    const std::size_t start = pos_;
    if (pos_ < text_.size() && text_[pos_] == '-') {
        ++pos_;
    }
    if (pos_ >= text_.size() || !IsDigit(text_[pos_])) {
        return Fail();
    }
    if (text_[pos_] == '0') {
        ++pos_;
    } else {
        while (pos_ < text_.size() && IsDigit(text_[pos_])) {
            ++pos_;
        }
    }
    if (pos_ < text_.size() && text_[pos_] == '.') {
        ++pos_;
        if (pos_ >= text_.size() || !IsDigit(text_[pos_])) {
            return Fail();
        }
        while (pos_ < text_.size() && IsDigit(text_[pos_])) {
            ++pos_;
        }
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        ++pos_;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
            ++pos_;
        }
        if (pos_ >= text_.size() || !IsDigit(text_[pos_])) {
            return Fail();
        }
        while (pos_ < text_.size() && IsDigit(text_[pos_])) {
            ++pos_;
        }
    }
    return pos_ > start;
}

bool JsonCursor::ReadInt(std::int64_t& value) {
    if (failed_) {
        return false;
    }
    SkipSpace();
    const std::size_t start = pos_;
    bool negative = false;
    if (pos_ < text_.size() && text_[pos_] == '-') {
        negative = true;
        ++pos_;
    }
    if (pos_ >= text_.size() || !IsDigit(text_[pos_])) {
        return Fail();
    }
    if (text_[pos_] == '0' && pos_ + 1 < text_.size() && IsDigit(text_[pos_ + 1])) {
        return Fail();  // no leading zeros in JSON
    }
    // The limit is checked before each step, so the magnitude never wraps: a wrapped one could
    // land back in range and pass for a small number. A negative number reaches one further.
    constexpr std::uint64_t kMaxPositive =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    const std::uint64_t limit = negative ? kMaxPositive + 1 : kMaxPositive;
    std::uint64_t magnitude = 0;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) {
        const auto digit = static_cast<std::uint64_t>(text_[pos_] - '0');
        if (magnitude > (limit - digit) / 10) {
            return Fail();
        }
        magnitude = magnitude * 10 + digit;
        ++pos_;
    }
    if (pos_ < text_.size() && (text_[pos_] == '.' || text_[pos_] == 'e' || text_[pos_] == 'E')) {
        pos_ = start;
        return Fail();  // a number, but not an integer
    }
    // Negated in unsigned arithmetic, where the most negative number has no overflow.
    value = static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
    return true;
}

bool JsonCursor::SkipLiteral(std::string_view literal) {
    if (text_.substr(pos_, literal.size()) != literal) {
        return Fail();
    }
    pos_ += literal.size();
    return true;
}

// Containers are walked with the cursor's own member and element steps, so their nesting is
// bounded by the same frame stack.
bool JsonCursor::SkipValueAt() {
    SkipSpace();
    if (pos_ >= text_.size()) {
        return Fail();
    }
    switch (text_[pos_]) {
        case '"':
            return SkipString();
        case 't':
            return SkipLiteral("true");
        case 'f':
            return SkipLiteral("false");
        case 'n':
            return SkipLiteral("null");
        case '{': {
            if (!BeginObject()) {
                return false;
            }
            while (NextSkippedMember()) {
                if (!SkipValueAt()) {
                    return false;
                }
            }
            return !failed_;
        }
        case '[': {
            if (!BeginArray()) {
                return false;
            }
            while (NextElement()) {
                if (!SkipValueAt()) {
                    return false;
                }
            }
            return !failed_;
        }
        default:
            return SkipNumber();
    }
}

bool JsonCursor::SkipValue() {
    if (failed_) {
        return false;
    }
    return SkipValueAt();
}

}  // namespace engine
