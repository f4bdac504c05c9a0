#pragma once

#include <string>

#include "game/ads/PostData.h"

namespace engine {
class IHttpClient;
}

namespace numbers::DefaultNamespace {

// Posts one revenue report as a form and logs how it went; nothing waits for it, nothing
// retries it.
class HttpsRevenueSender {
  public:
    static constexpr double kDefaultTimeoutSeconds = 10.0;
    static constexpr std::size_t kReplyCap = 16 * 1024;

    // Through the running engine's HTTP client, with the time-out of the settings.
    static void SendRevenue(const std::string& url, const PostData& postData);
    static void SendRevenue(engine::IHttpClient& http, const std::string& url,
                            const PostData& postData,
                            double timeoutSeconds = kDefaultTimeoutSeconds);

    // The URL-encoded form, fields in the report's order.
    static std::string FormBody(const PostData& postData);
};

}  // namespace numbers::DefaultNamespace
