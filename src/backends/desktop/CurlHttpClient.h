#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/IHttpClient.h"

namespace backends {

// Web requests on libcurl's multi interface. Nothing blocks and no thread of ours runs:
// Poll moves every transfer on and calls the completions of those that ended, so every
// `done` runs on the main thread, in Poll, never inside Send. Only http and https are
// spoken, TLS peers and host names are verified, and each request's time-out and reply cap
// hold (a longer reply is a failure). Destroying the client abandons what is in flight: no
// completion is called after that.
class CurlHttpClient final : public engine::IHttpClient {
  public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Send(engine::HttpRequest request,
              std::function<void(const engine::HttpReply&)> done) override;
    void Poll() override;

    // Transfers started and not yet completed (refused ones included until their Poll).
    std::size_t InFlight() const;

  private:
    struct Transfer;
    struct Multi;
    Multi& Started();

    std::unique_ptr<Multi> multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    // Refused before they started; they fail in the next Poll like any other transfer.
    std::vector<std::unique_ptr<Transfer>> refused_;
    std::string noProxy_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace backends
