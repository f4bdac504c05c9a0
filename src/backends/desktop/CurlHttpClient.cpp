#include "backends/desktop/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace backends {

namespace {

// libcurl's global state is set up once for the process and torn down at its end.
void EnsureCurlGlobal() {
    struct Global {
        Global() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~Global() { curl_global_cleanup(); }
        Global(const Global&) = delete;
        Global& operator=(const Global&) = delete;
    };
    static const Global global;
}

bool HasAllowedScheme(const std::string& url) {
    const auto colon = url.find("://");
    if (colon == std::string::npos) {
        return false;
    }
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https";
}

long Milliseconds(double seconds) {
    // Zero would mean "no time-out" to libcurl: every request gets at least a millisecond.
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        return 1;
    }
    return std::max(1L, static_cast<long>(std::llround(std::min(seconds, 3600.0) * 1000.0)));
}

}  // namespace

struct CurlHttpClient::Multi {
    CURLM* handle = curl_multi_init();
    Multi() = default;
    ~Multi() { curl_multi_cleanup(handle); }
    Multi(const Multi&) = delete;
    Multi& operator=(const Multi&) = delete;
};

struct CurlHttpClient::Transfer {
    engine::HttpRequest request;
    std::function<void(const engine::HttpReply&)> done;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool overCap = false;
    std::string refusal;  // why it never started, for a refused one
    char errorText[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    ~Transfer() {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        if (t.body.size() + bytes > t.request.maxReplyBytes) {
            t.overCap = true;
            return 0;  // libcurl ends the transfer with a write error
        }
        t.body.append(data, bytes);
        return bytes;
    }
};

CurlHttpClient::CurlHttpClient() {
    // A proxy from the environment never sees what is meant for this machine; the option
    // replaces the environment's list, so that list is kept in it.
    noProxy_ = "localhost,127.0.0.1,::1";
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        if (const char* list = std::getenv(name); list != nullptr && *list != '\0') {
            // "*" (no proxy at all) only means that when it stands alone.
            noProxy_ = std::string(list) == "*" ? std::string("*") : noProxy_ + "," + list;
            break;
        }
    }
}

CurlHttpClient::Multi& CurlHttpClient::Started() {
    // The library and its TLS stack start with the first request: a game that sends none (a
    // run offline, a test) never pays their memory, several megabytes of it.
    if (multi_ == nullptr) {
        EnsureCurlGlobal();
        multi_ = std::make_unique<Multi>();
    }
    return *multi_;
}

CurlHttpClient::~CurlHttpClient() {
    for (const auto& t : transfers_) {
        curl_multi_remove_handle(multi_->handle, t->easy);
    }
    transfers_.clear();  // the easy handles go before the multi handle they were part of
    refused_.clear();
}

std::size_t CurlHttpClient::InFlight() const {
    return transfers_.size() + refused_.size();
}

void CurlHttpClient::Send(engine::HttpRequest request,
                          std::function<void(const engine::HttpReply&)> done) {
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    t->done = std::move(done);
    const engine::HttpRequest& r = t->request;

    if (!HasAllowedScheme(r.url)) {
        t->refusal = "only http and https addresses are requested";
    } else if (r.method != "GET" && r.method != "POST") {
        t->refusal = "unsupported method " + r.method;
    } else if (Started().handle == nullptr || (t->easy = curl_easy_init()) == nullptr) {
        t->refusal = "the HTTP library could not start a transfer";
    }
    if (!t->refusal.empty()) {
        refused_.push_back(std::move(t));
        return;
    }

    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(e, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS,
                     static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_NOPROXY, noProxy_.c_str());
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(r.timeoutSeconds));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxReplyBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    for (const auto& [name, value] : r.headers) {
        t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    }
    if (t->headers != nullptr) {
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    }
    if (r.method == "POST") {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.c_str());  // the transfer keeps the body
    }
    if (curl_multi_add_handle(multi_->handle, e) != CURLM_OK) {
        t->refusal = "the HTTP library could not start a transfer";
        refused_.push_back(std::move(t));
        return;
    }
    transfers_.push_back(std::move(t));
}

void CurlHttpClient::Poll() {
    // Completions run after the bookkeeping, so one that sends a new request (or several)
    // finds the client in order.
    std::vector<std::pair<std::unique_ptr<Transfer>, engine::HttpReply>> finished;
    for (auto& t : refused_) {
        engine::HttpReply reply;
        reply.error = t->refusal;
        finished.emplace_back(std::move(t), std::move(reply));
    }
    refused_.clear();

    if (!transfers_.empty()) {
        int running = 0;
        curl_multi_perform(multi_->handle, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_->handle, &left)) {
            if (msg->msg != CURLMSG_DONE) {
                continue;
            }
            const CURLcode result = msg->data.result;
            CURL* easy = msg->easy_handle;
            curl_multi_remove_handle(multi_->handle, easy);
            const auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                         [easy](const auto& t) { return t->easy == easy; });
            if (it == transfers_.end()) {
                continue;
            }
            std::unique_ptr<Transfer> t = std::move(*it);
            transfers_.erase(it);

            engine::HttpReply reply;
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            reply.status = status;
            if (t->overCap || result == CURLE_FILESIZE_EXCEEDED) {
                reply.error = "the reply is longer than " +
                              std::to_string(t->request.maxReplyBytes) + " bytes";
            } else if (result != CURLE_OK) {
                reply.error = t->errorText[0] != '\0' ? std::string(t->errorText)
                                                      : std::string(curl_easy_strerror(result));
            } else if (status < 200 || status > 299) {
                reply.error = "HTTP status " + std::to_string(status);
                reply.body = std::move(t->body);
            } else {
                reply.ok = true;
                reply.body = std::move(t->body);
            }
            finished.emplace_back(std::move(t), std::move(reply));
        }
    }

    // A completion may destroy the client; the ones after it are then abandoned like any
    // other transfer in flight.
    const std::weak_ptr<const bool> alive = alive_;
    for (auto& [t, reply] : finished) {
        if (alive.expired()) {
            return;
        }
        if (t->done) {
            t->done(reply);
        }
    }
}

}  // namespace backends
