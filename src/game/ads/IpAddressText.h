#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numbers {

// Strict readers of IP address text: every character accounted for, so text that reads as an
// address can go into a request path as it is.
using Ipv4Bytes = std::array<std::uint8_t, 4>;
using Ipv6Bytes = std::array<std::uint8_t, 16>;

// Dotted decimal, four parts of 0 to 255 without leading zeros.
std::optional<Ipv4Bytes> ParseIpv4(std::string_view text);
// Hex groups with at most one "::" and an optional dotted IPv4 tail; no zone, no brackets.
std::optional<Ipv6Bytes> ParseIpv6(std::string_view text);

// The address in text (leading and trailing white space dropped) when it is an IPv4 or IPv6
// address; none otherwise.
std::optional<std::string> TrimmedIpAddress(std::string_view text);

}  // namespace numbers
