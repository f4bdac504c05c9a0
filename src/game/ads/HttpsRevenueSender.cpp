/*
 * Sends one revenue report as a form POST and logs the outcome. The shorter SendRevenue takes the
 * client and the time-out from the current World and passes them to the longer one, which checks
 * the address before it builds the request. The reply is read in a callback, so a caller gets no
 * result: success and failure show only in the log.
 */
#include "game/ads/HttpsRevenueSender.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "engine/platform/IHttpClient.h"
#include "game/ads/FormEncoder.h"
#include "game/ads/LogText.h"
#include "game/ads/ReportEndpoint.h"
#include "game/ads/ResponceData.h"

namespace numbers::DefaultNamespace {

// EncodeForm keeps this order. An empty member is still sent, as in "idfa=", so the form has the
// same seven fields for every report.
std::string HttpsRevenueSender::FormBody(const PostData& postData) {
    return EncodeForm({{"idfa", postData.idfa},
                       {"bundle_id", postData.bundle_id},
                       {"revenue", postData.revenue},
                       {"ad_type", postData.ad_type},
                       {"device", postData.device},
                       {"countryCode", postData.countryCode},
                       {"network", postData.network}});
}

void HttpsRevenueSender::SendRevenue(const std::string& url, const PostData& postData) {
    engine::IHttpClient* http =
        engine::World::HasCurrent() ? engine::World::Current().services().http : nullptr;
    // Covers both a missing World and a World without a client. Past this point a World is known
    // to be current, so the settings can be read without asking again.
    if (http == nullptr) {
        engine::Debug::LogError("Error send revenue: no HTTP client");
        return;
    }
    const engine::Settings* settings = engine::World::Current().services().settings;
    const double timeout = settings != nullptr
                               ? settings->Number("httpTimeoutSeconds", kDefaultTimeoutSeconds)
                               : kDefaultTimeoutSeconds;
    SendRevenue(*http, url, postData, timeout);
}

void HttpsRevenueSender::SendRevenue(engine::IHttpClient& http, const std::string& url,
                                     const PostData& postData, double timeoutSeconds) {
    std::string why;
    // The check comes before the form is built, so a refused address gets no part of the report.
    if (!IsAllowedReportEndpoint(url, why)) {
        engine::Debug::LogError("Revenue report refused for " + Printable(url) + ": " + why);
        return;
    }
    engine::HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded; charset=utf-8"},
                       {"Accept", "application/json"}};
    request.body = FormBody(postData);
    request.timeoutSeconds = timeoutSeconds;
    // 16 * 1024 is 16384 bytes, far more than the two short texts read below need.
    request.maxReplyBytes = kReplyCap;
    // The completion holds nothing of the caller's: a report may outlive whoever sent it.
    http.Send(std::move(request), [](const engine::HttpReply& reply) {
        // A failed exchange ends here, and its body is not parsed.
        if (!reply.ok) {
            engine::Debug::LogError("Error send revenue" + Printable(reply.error));
            return;
        }
        std::string error;
        // The answer is empty when the body does not parse; error then says why and goes into the
        // log.
        const auto answer = engine::JsonUtility::FromJson<ResponceData>(reply.body, &error);
        if (!answer) {
            engine::Debug::LogError("Error send revenue" +
                                    Printable("the reply cannot be read (" + error + ")"));
            return;
        }
        engine::Debug::LogError("Send revenue " + Printable(answer->message) + " " +
                                Printable(answer->status));
    });
}

}  // namespace numbers::DefaultNamespace
