#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/IHttpClient.h"

namespace backends::web {

// Web requests through the browser's fetch. Only https is spoken, except to this machine
// itself (http on 127.0.0.1, ::1 or localhost, where tests serve); each request's time-out
// and reply cap hold (a longer reply is a failure). Replies arrive between frames and are
// handed over in Poll, on the main thread, never inside Send. Destroying the client abandons
// what is in flight: no completion runs after that.
class WebHttpClient final : public engine::IHttpClient {
  public:
    WebHttpClient();
    ~WebHttpClient() override;
    WebHttpClient(const WebHttpClient&) = delete;
    WebHttpClient& operator=(const WebHttpClient&) = delete;

    void Send(engine::HttpRequest request,
              std::function<void(const engine::HttpReply&)> done) override;
    void Poll() override;

    struct Transfer;

  private:
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace backends::web
