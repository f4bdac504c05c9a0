/*
 * Turns name and value pairs into the body of a form POST. Both halves of a pair go through
 * UrlEncode, so the only bare '=' and '&' in the result are the ones EncodeForm adds.
 */
#include "game/ads/FormEncoder.h"

namespace numbers {

std::string UrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
                           (b >= '0' && b <= '9') || b == '-' || b == '.' || b == '_' || b == '~';
        if (plain) {
            out.push_back(c);
        } else {
            // Works byte by byte: "é" in UTF-8 is C3 A9 and becomes "%C3%A9".
            out.push_back('%');
            out.push_back(kHex[b >> 4U]);
            out.push_back(kHex[b & 0x0FU]);
        }
    }
    return out;
}

std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Each pair leaves at least a "=", so this holds from the second pair on.
        if (!body.empty()) {
            body.push_back('&');
        }
        body += UrlEncode(name);
        body.push_back('=');
        body += UrlEncode(value);
    }
    return body;
}

}  // namespace numbers
