/*
 * Decides whether a report may be sent to a URL. IsAllowedReportEndpoint lets ParseUrlParts find
 * the scheme and host, accepts https for any host, and accepts http only if IsLoopbackHost
 * recognises this machine. The host is judged by its text alone; no name is looked up.
 */
#include "game/ads/ReportEndpoint.h"

#include <algorithm>

#include "game/ads/IpAddressText.h"

namespace numbers {

namespace {
// Changes only A to Z, whatever the locale, so the comparisons with "https" and "localhost" give
// the same result everywhere.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return out;
}
}  // namespace

std::optional<UrlParts> ParseUrlParts(std::string_view url) {
    for (const char c : url) {
        const auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b == 0x7F || c == '\\') {
            return std::nullopt;
        }
    }
    const auto schemeEnd = url.find("://");
    // A position of 0 means that nothing stands before "://", so there is no scheme.
    if (schemeEnd == std::string_view::npos || schemeEnd == 0) {
        return std::nullopt;
    }
    UrlParts parts;
    parts.scheme = Lower(url.substr(0, schemeEnd));
    std::string_view authority = url.substr(schemeEnd + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // User information is not the host: in "localhost@other" the host is "other", and taking the
    // first part would pass it off as this machine.
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    // An IPv6 literal has colons of its own, so it is read up to its bracket and not up to the
    // first colon.
    if (authority.starts_with("[")) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        parts.host = std::string(authority.substr(1, close - 1));
    } else {
        // Drops a port: "localhost:8080" gives "localhost".
        parts.host = std::string(authority.substr(0, authority.find(':')));
    }
    if (parts.host.empty()) {
        return std::nullopt;
    }
    return parts;
}

bool IsLoopbackHost(std::string_view host) {
    const std::string lower = Lower(host);
    if (lower == "localhost" || lower == "localhost.") {
        return true;
    }
    if (const auto v4 = ParseIpv4(host)) {
        return (*v4)[0] == 127;
    }
    if (const auto v6 = ParseIpv6(host)) {
        // Comparing bytes accepts every spelling of the address, "0:0:0:0:0:0:0:1" as well as
        // "::1".
        Ipv6Bytes one{};
        one[15] = 1;
        return *v6 == one;
    }
    return false;
}

bool IsAllowedReportEndpoint(std::string_view url, std::string& why) {
    const auto parts = ParseUrlParts(url);
    if (!parts) {
        // The reason is written only on refusal; on success it keeps what the caller had in it.
        why = "it is not an absolute http or https address";
        return false;
    }
    if (parts->scheme == "https") {
        return true;
    }
    if (parts->scheme == "http" && IsLoopbackHost(parts->host)) {
        return true;
    }
    why = parts->scheme == "http" ? "plain HTTP is used only towards this machine"
                                  : "only https addresses are used";
    return false;
}

}  // namespace numbers
