/*
 * Runs web requests through Emscripten's fetch and holds the replies until they are asked for.
 * Send stores a Transfer on the heap and gives fetch its address; the success and error callbacks
 * both fill in that transfer's reply, mark it finished and wake the page. Poll then takes the
 * finished transfers out and calls their completions. The Transfer also owns the strings fetch is
 * pointed at, so it has to outlive the fetch.
 */
#include "backends/web/WebHttpClient.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

#include "backends/web/WebBridge.h"
#include "backends/web/portable/WebAddress.h"

namespace backends::web {

struct WebHttpClient::Transfer {
    engine::HttpRequest request;
    std::function<void(const engine::HttpReply&)> done;
    std::vector<std::string> headerText;      // kept alive for fetch's header list
    std::vector<const char*> headerPointers;  // name, value, ..., null
    emscripten_fetch_t* fetch = nullptr;
    bool finished = false;
    engine::HttpReply reply;
};

namespace {

void Finish(emscripten_fetch_t* fetch, bool arrived) {
    auto* transfer = static_cast<WebHttpClient::Transfer*>(fetch->userData);
    if (transfer == nullptr) {  // abandoned with its client
        emscripten_fetch_close(fetch);
        return;
    }
    engine::HttpReply& reply = transfer->reply;
    reply.status = arrived || fetch->status != 0 ? static_cast<long>(fetch->status) : 0;
    const auto bytes = static_cast<std::size_t>(fetch->numBytes);
    // A reply of exactly maxReplyBytes passes. One byte more fails it even with status 200: the
    // status is kept, the body is left out.
    if (bytes > transfer->request.maxReplyBytes) {
        reply.ok = false;
        reply.error = "the reply is longer than " +
                      std::to_string(transfer->request.maxReplyBytes) + " bytes";
    } else {
        if (fetch->data != nullptr) {
            reply.body.assign(fetch->data, bytes);
        }
        // An answer such as 404 keeps its status and any body that came, with ok false and the
        // error "status 404". Status 0 means that no HTTP answer arrived.
        reply.ok = arrived && reply.status >= 200 && reply.status < 300;
        if (!reply.ok) {
            reply.error = reply.status == 0 ? std::string("no reply (") + fetch->statusText + ")"
                                            : "status " + std::to_string(reply.status);
        }
    }
    // The fetch is closed just below, so the pointer is cleared to keep the destructor from
    // closing it a second time.
    transfer->fetch = nullptr;
    transfer->finished = true;
    emscripten_fetch_close(fetch);
    numbers_js_wake();
}

void Succeeded(emscripten_fetch_t* fetch) {
    Finish(fetch, true);
}
void Failed(emscripten_fetch_t* fetch) {
    Finish(fetch, false);
}

}  // namespace

WebHttpClient::WebHttpClient() = default;

WebHttpClient::~WebHttpClient() {
    for (const auto& transfer : transfers_) {
        if (transfer->fetch != nullptr) {
            transfer->fetch->userData = nullptr;
            emscripten_fetch_close(transfer->fetch);  // aborts it
        }
    }
}

void WebHttpClient::Send(engine::HttpRequest request,
                         std::function<void(const engine::HttpReply&)> done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->done = std::move(done);
    // Moving the unique_ptr into the vector, or the vector growing later, does not move the
    // Transfer itself, so this reference and the userData pointer stay good.
    Transfer& t = *transfer;
    transfers_.push_back(std::move(transfer));
    if (const std::string why = RefusalOf(t.request.url); !why.empty()) {
        t.reply.error = why;
        t.finished = true;  // fails in the next Poll, as every reply arrives
        return;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    const std::string method = t.request.method == "POST" ? "POST" : "GET";
    std::strncpy(attr.requestMethod, method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // Seconds become whole milliseconds, 2.5 giving 2500; a negative time-out counts as 0.
    attr.timeoutMSecs = static_cast<unsigned>(std::max(0.0, t.request.timeoutSeconds) * 1000.0);
    attr.onsuccess = Succeeded;
    attr.onerror = Failed;
    attr.userData = &t;
    for (const auto& [name, value] : t.request.headers) {
        t.headerText.push_back(name);
        t.headerText.push_back(value);
    }
    // Pointers are taken only once all the strings are in: a push_back that reallocates moves the
    // strings, and pointers taken earlier could dangle.
    for (const std::string& text : t.headerText) {
        t.headerPointers.push_back(text.c_str());
    }
    t.headerPointers.push_back(nullptr);
    attr.requestHeaders = t.headerPointers.data();
    if (method == "POST") {
        // Only a pointer is handed over, so the body must stay unchanged in the Transfer until the
        // fetch ends.
        attr.requestData = t.request.body.data();
        attr.requestDataSize = t.request.body.size();
    }
    t.fetch = emscripten_fetch(&attr, t.request.url.c_str());
}

void WebHttpClient::Poll() {
    // A completion may send again: those wait for the next Poll.
    std::vector<std::unique_ptr<Transfer>> done;
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        if ((*it)->finished) {
            done.push_back(std::move(*it));
            it = transfers_.erase(it);
        } else {
            ++it;
        }
    }
    // transfers_ is no longer being walked here, so a completion may call Send and grow it.
    // Completions run in the order their requests were sent, among those finished by now.
    for (const auto& transfer : done) {
        if (transfer->done) {
            transfer->done(transfer->reply);
        }
    }
}

}  // namespace backends::web
