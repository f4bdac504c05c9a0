#include "backends/web/portable/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace backends::web {

std::string RefusalOf(const std::string& url) {
    std::string lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find_first_of(" \t\r\n") != std::string::npos) {
        return "an address with spaces or line breaks is not requested";
    }
    if (lower.rfind("https://", 0) == 0) {
        return {};
    }
    if (lower.rfind("http://", 0) != 0) {
        return "only https addresses are requested";
    }
    // The authority runs to the first '/', '?', '#' or to the end; a user name would let
    // "http://127.0.0.1@elsewhere/" name another host.
    const std::string authority = lower.substr(7, lower.find_first_of("/?#\\", 7) - 7);
    if (authority.find('@') != std::string::npos) {
        return "an address with a user name is not requested";
    }
    std::string host = authority;
    // Cutting at the first ':' would leave just "[" of this address, so it is matched as a prefix
    // instead.
    if (host.rfind("[::1]", 0) == 0) {
        host = "[::1]";
    } else {
        host = host.substr(0, host.find(':'));
    }
    // Whatever follows the host: "localhost:8080/x" gives ":8080" here, and "[::1]x" gives "x",
    // which the next test turns down, as it does a lone ":".
    const std::string port = authority.substr(host.size());
    const bool portOk =
        port.empty() || (port.size() > 1 && port[0] == ':' &&
                         std::all_of(port.begin() + 1, port.end(),
                                     [](unsigned char c) { return std::isdigit(c) != 0; }));
    if ((host == "127.0.0.1" || host == "localhost" || host == "[::1]") && portOk) {
        return {};
    }
    return "only https addresses are requested (plain http only on this machine)";
}

}  // namespace backends::web
