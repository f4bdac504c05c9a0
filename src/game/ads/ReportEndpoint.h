#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace numbers {

struct UrlParts {
    std::string scheme;  // lower case
    std::string host;    // as written, without the brackets of an IPv6 literal
};

// The scheme and host of an absolute URL; none for text with white space, control
// characters or backslashes (which URL readers disagree on), or without a host.
std::optional<UrlParts> ParseUrlParts(std::string_view url);

// "localhost", 127.0.0.0/8 or ::1.
bool IsLoopbackHost(std::string_view host);

// Reports carry a personal identifier: they go over HTTPS, or plain HTTP to this machine
// only (a test's server). When not, `why` says so.
bool IsAllowedReportEndpoint(std::string_view url, std::string& why);

}  // namespace numbers
