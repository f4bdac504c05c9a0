#include "engine/core/PrintableText.h"

#include <algorithm>

namespace engine {

namespace {
bool IsControl(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}
}  // namespace

bool IsPrintableText(std::string_view text) {
    return std::none_of(text.begin(), text.end(), IsControl);
}

std::string PrintableText(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (!IsControl(c)) {
            out.push_back(c);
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
