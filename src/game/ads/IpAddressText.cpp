/*
 * Reads IPv4 and IPv6 text into bytes in network order and refuses whatever does not fit the
 * grammar completely. TrimmedIpAddress drops the outer white space and then tries both readers;
 * ParseIpv6 itself calls ParseIpv4 for a dotted tail. A refusal is always an empty optional, never
 * a partly filled address.
 */
#include "game/ads/IpAddressText.h"

#include <cstddef>

namespace numbers {

namespace {

// A fixed ASCII set: unlike std::isspace it ignores the locale and is defined for negative char
// values too.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Gives 0 to 15, or -1 for anything that is not a hex digit.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::optional<Ipv4Bytes> ParseIpv4(std::string_view text) {
    Ipv4Bytes bytes{};
    std::size_t part = 0;
    std::size_t i = 0;
    while (true) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        // A leading zero would read as octal to some parsers and decimal to others.
        if (text[i] == '0' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') {
            return std::nullopt;
        }
        int value = 0;
        std::size_t digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            value = value * 10 + (text[i] - '0');
            // Checked after each digit, so value never passes 255 * 10 + 9 = 2559 and cannot
            // overflow, however long the run of digits.
            if (++digits > 3 || value > 255) {
                return std::nullopt;
            }
            ++i;
        }
        bytes[part] = static_cast<std::uint8_t>(value);
        if (++part == bytes.size()) {
            return i == text.size() ? std::optional(bytes) : std::nullopt;
        }
        if (i >= text.size() || text[i] != '.') {
            return std::nullopt;
        }
        ++i;
    }
}

// Writes the groups one after another and only notes where "::" stood; the bytes after it move to
// the end once the whole text is read.
std::optional<Ipv6Bytes> ParseIpv6(std::string_view text) {
    Ipv6Bytes bytes{};
    std::size_t filled = 0;          // bytes written so far
    std::optional<std::size_t> gap;  // where "::" stands, in bytes
    std::size_t i = 0;
    if (text.starts_with("::")) {
        gap = 0;
        i = 2;
        if (i == text.size()) {
            return bytes;
        }
    } else if (text.starts_with(":")) {
        return std::nullopt;
    }
    while (i < text.size()) {
        // The last 32 bits may be written as dotted decimal.
        const std::size_t groupEnd = text.find(':', i);
        const std::string_view group = text.substr(
            i, groupEnd == std::string_view::npos ? std::string_view::npos : groupEnd - i);
        if (group.find('.') != std::string_view::npos) {
            if (groupEnd != std::string_view::npos || filled + 4 > bytes.size()) {
                return std::nullopt;
            }
            const auto v4 = ParseIpv4(group);
            if (!v4) {
                return std::nullopt;
            }
            for (const std::uint8_t b : *v4) {
                bytes[filled++] = b;
            }
            i = text.size();
            break;
        }
        // An empty group here means a third colon in a row, as in "1:::2".
        if (group.empty() || group.size() > 4 || filled + 2 > bytes.size()) {
            return std::nullopt;
        }
        unsigned value = 0;
        for (const char c : group) {
            const int h = HexValue(c);
            if (h < 0) {
                return std::nullopt;
            }
            value = value * 16U + static_cast<unsigned>(h);
        }
        // High byte first: the group "db8" is stored as 0D B8.
        bytes[filled++] = static_cast<std::uint8_t>(value >> 8U);
        bytes[filled++] = static_cast<std::uint8_t>(value & 0xFFU);
        if (groupEnd == std::string_view::npos) {
            i = text.size();
            break;
        }
        i = groupEnd + 1;
        if (i < text.size() && text[i] == ':') {
            if (gap) {
                return std::nullopt;  // only one "::"
            }
            gap = filled;
            ++i;
            if (i == text.size()) {
                break;
            }
        } else if (i == text.size()) {
            return std::nullopt;  // a single trailing colon
        }
    }
    if (gap) {
        if (filled == bytes.size()) {
            return std::nullopt;  // "::" must stand for at least one group
        }
        // For "2001:db8::1", filled is 6 and the gap is 4, so tail is 2: bytes 4 and 5 move to 14
        // and 15, and bytes 4 to 13 become zero.
        const std::size_t tail = filled - *gap;
        // Source and target can overlap, so the copy runs from the last byte back; going forward
        // would overwrite bytes not yet moved.
        for (std::size_t k = 0; k < tail; ++k) {
            bytes[bytes.size() - 1 - k] = bytes[filled - 1 - k];
        }
        for (std::size_t k = *gap; k < bytes.size() - tail; ++k) {
            bytes[k] = 0;
        }
        return bytes;
    }
    // Without "::" all 16 bytes must be written out: eight groups, or six and a dotted tail.
    return filled == bytes.size() ? std::optional(bytes) : std::nullopt;
}

std::optional<std::string> TrimmedIpAddress(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    if (ParseIpv4(text) || ParseIpv6(text)) {
        // The text is returned as it was written, not in a normal form, and as a copy, since the
        // view points into the caller's text.
        return std::string(text);
    }
    return std::nullopt;
}

}  // namespace numbers
