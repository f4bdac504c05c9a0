/*
 * Filters control characters out of text one byte at a time. Kept alone decides what may stay, and
 * both the check and the rewrite ask it, so they cannot disagree about which text needs changing.
 */
#include "engine/core/PrintableText.h"

namespace engine {

namespace {

constexpr std::string_view kContinuation = "  ";

bool IsControl(char c) {
    // Where char is signed, bytes from 0x80 up would compare below 0x20; the cast keeps UTF-8
    // sequences from being taken for control characters.
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

// Whether the character at i may stay as it is.
bool Kept(std::string_view text, std::size_t i, LineBreaks breaks) {
    const char c = text[i];
    if (!IsControl(c)) {
        return true;
    }
    if (breaks == LineBreaks::Escape) {
        return false;
    }
    // A line after a break must open with white space, so nothing can stand at its start.
    return c == '\t' ||
           (c == '\n' && (i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\t'));
}

}  // namespace

bool IsPrintableText(std::string_view text, LineBreaks breaks) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!Kept(text, i, breaks)) {
            return false;
        }
    }
    return true;
}

std::string PrintableText(std::string_view text, LineBreaks breaks) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (Kept(text, i, breaks)) {
            out.push_back(c);
            continue;
        }
        // Only a break not yet followed by white space gets here. "a\nb" gains two spaces before
        // the b, which Kept then accepts on a second pass.
        if (c == '\n' && breaks == LineBreaks::Continue) {
            out.push_back('\n');
            out += kContinuation;
            continue;
        }
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                // The high half of the byte comes first: 0x1B gives digits 1 and b.
                const auto b = static_cast<unsigned char>(c);
                out += "\\x";
                out.push_back(kHex[b >> 4U]);
                out.push_back(kHex[b & 0x0FU]);
            }
        }
    }
    return out;
}

}  // namespace engine
