#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 10.0;
    std::size_t maxReplyBytes = 64 * 1024;  // a longer reply is a failure, not a truncation
};

struct HttpReply {
    bool ok = false;  // a reply arrived, whole, with a 2xx status
    long status = 0;  // 0 when no reply arrived
    std::string body;
    std::string error;  // why it failed, for the log
};

// Web requests that never block the frame: Poll, called once a frame, runs the transfers and
// calls each `done` there, on the main thread.
class IHttpClient {
  public:
    virtual ~IHttpClient() = default;
    virtual void Send(HttpRequest request, std::function<void(const HttpReply&)> done) = 0;
    virtual void Poll() = 0;
};

}  // namespace engine
