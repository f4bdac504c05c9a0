/*
 * Writes text into JSON output with quotes, backslashes and control characters escaped, leaving
 * the surrounding quotation marks to the caller. A first scan lets text without any of these go
 * out in one Put.
 */
#include "engine/io/Json.h"

#include <algorithm>

namespace engine::json_detail {

void AppendEscaped(JsonOut& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    // Keys and most values need no escaping: copy them whole.
    const bool plain = std::none_of(text.begin(), text.end(), [](char ch) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters without this cast.
        const auto c = static_cast<unsigned char>(ch);
        return c < 0x20 || c == '"' || c == '\\';
    });
    if (plain) {
        out.Put(text);
        return;
    }
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out.Put("\\\"");
                break;
            case '\\':
                out.Put("\\\\");
                break;
            case '\n':
                out.Put("\\n");
                break;
            case '\r':
                out.Put("\\r");
                break;
            case '\t':
                out.Put("\\t");
                break;
            case '\b':
                out.Put("\\b");
                break;
            case '\f':
                out.Put("\\f");
                break;
            default:
                if (c < 0x20) {
                    out.Put("\\u00");
                    out.Put(kHex[c >> 4U]);
                    out.Put(kHex[c & 0xFU]);
                } else {
                    out.Put(ch);
                }
        }
    }
}

}  // namespace engine::json_detail
