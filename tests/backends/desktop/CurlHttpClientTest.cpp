/*
 * Runs the curl client against a loopback server in the same process and checks what both sides
 * saw. Send only queues work; replies arrive through callbacks made from Poll, so a test must keep
 * polling until its callback has run or a deadline passes. Failures of every kind tested come back
 * as a reply with ok false and an error text. The last tests cover the callback rules: none from
 * inside Send, new sends allowed from within one, and none after the client is destroyed.
 */
#include "backends/desktop/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "support/LoopbackServer.h"
#include "support/SelfSignedTlsServer.h"

namespace {

using backends::CurlHttpClient;
using engine::HttpReply;
using engine::HttpRequest;
using testing_support::LoopbackServer;

// Polls as the frame loop does until the reply came or a few seconds passed.
std::optional<HttpReply> SendAndWait(CurlHttpClient& client, HttpRequest request) {
    // Shared with the callback, because after a time-out here the client may still hold that
    // callback. A reference to a local would then dangle when a later Poll delivers the reply.
    auto reply = std::make_shared<std::optional<HttpReply>>();
    client.Send(std::move(request), [reply](const HttpReply& r) { *reply = r; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!reply->has_value() && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        // Gives the server time to work instead of spinning on Poll.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return *reply;
}

HttpRequest Get(const std::string& url) {
    HttpRequest r;
    r.url = url;
    return r;
}

TEST(CurlHttpClientTest, PostsTheBodyAndHeadersAndReadsTheReply) {
    LoopbackServer server;
    server.Route("/echo", {200, R"({"ok":true})", "application/json"});
    CurlHttpClient client;
    HttpRequest request = Get(server.Base() + "/echo");
    request.method = "POST";
    request.body = "a=1&b=%20";
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};

    const auto reply = SendAndWait(client, request);

    ASSERT_TRUE(reply.has_value());
    EXPECT_TRUE(reply->ok) << reply->error;
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, R"({"ok":true})");
    const auto got = server.RequestsTo("/echo");
    ASSERT_EQ(got.size(), 1U);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].body, "a=1&b=%20");
    EXPECT_EQ(got[0].contentType, "application/x-www-form-urlencoded");
    // By the time the callback has run and Poll has returned, the request no longer counts as in
    // flight.
    EXPECT_EQ(client.InFlight(), 0U);
}

TEST(CurlHttpClientTest, FailuresAreRepliesThatAreNotOk) {
    LoopbackServer server;
    server.Route("/error", {500, "broken"});
    server.Route("/long", {200, std::string(5000, 'x')});
    // The last field makes the route hold its answer back until ReleaseHanging is called.
    server.Route("/hang", {200, "late", "text/plain", true});
    struct Case {
        const char* name;
        HttpRequest request;
        // The status stays 0 when no response line came. The reply over the cap still has 200,
        // since the status arrives ahead of the body that is cut off.
        long status;
        const char* errorPart;
    };
    HttpRequest longReply = Get(server.Base() + "/long");
    // Below the 5000 bytes the route sends, so the cap is hit partway through the body.
    longReply.maxReplyBytes = 4096;
    HttpRequest hanging = Get(server.Base() + "/hang");
    // Far shorter than the five seconds SendAndWait allows, so the client's own time-out is what
    // ends the wait.
    hanging.timeoutSeconds = 0.3;
    const Case cases[] = {
        {"error status", Get(server.Base() + "/error"), 500, "500"},
        {"over the cap", longReply, 200, "4096"},
        {"time-out", hanging, 0, ""},
        {"nobody listening", Get("http://127.0.0.1:1/"), 0, ""},
    };
    // One client serves every case, so a failed request must leave it fit for the next.
    CurlHttpClient client;
    for (const Case& c : cases) {
        const auto reply = SendAndWait(client, c.request);
        ASSERT_TRUE(reply.has_value()) << c.name;
        EXPECT_FALSE(reply->ok) << c.name;
        EXPECT_EQ(reply->status, c.status) << c.name;
        EXPECT_FALSE(reply->error.empty()) << c.name;
        EXPECT_NE(reply->error.find(c.errorPart), std::string::npos)
            << c.name << ": " << reply->error;
    }
}

TEST(CurlHttpClientTest, ATlsPeerThatCannotBeVerifiedIsRefused) {
    LoopbackServer server(testing_support::MakeSelfSignedTlsServer());
    server.Route("/send_current_time", {200, "accepted"});
    CurlHttpClient client;
    HttpRequest request =
        Get("https://127.0.0.1:" + std::to_string(server.Port()) + "/send_current_time");
    request.method = "POST";
    request.body = "idfa=secret";

    const auto reply = SendAndWait(client, request);

    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->ok);
    EXPECT_EQ(reply->status, 0);
    EXPECT_TRUE(reply->body.empty());
    EXPECT_NE(reply->error.find("certificate"), std::string::npos) << reply->error;
    // The handshake fails before any HTTP is sent, so the server records no request and the body
    // stays on this side.
    EXPECT_TRUE(server.Requests().empty());
}

TEST(CurlHttpClientTest, OtherSchemesAndMethodsFailInPollNeverInSend) {
    CurlHttpClient client;
    for (const char* url :
         {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "no scheme at all"}) {
        bool called = false;
        HttpReply got;
        client.Send(Get(url), [&](const HttpReply& r) {
            called = true;
            got = r;
        });
        EXPECT_FALSE(called) << url;
        // A refused URL is answered by the very next Poll, with no waiting, since there is no
        // transfer to run.
        client.Poll();
        EXPECT_TRUE(called) << url;
        EXPECT_FALSE(got.ok) << url;
        EXPECT_TRUE(got.body.empty()) << url;
    }
    HttpRequest put = Get("http://127.0.0.1:1/");
    put.method = "PUT";
    const auto reply = SendAndWait(client, put);
    ASSERT_TRUE(reply.has_value());
    // The error names the method, which tells this refusal from a plain failure to connect to that
    // port.
    EXPECT_NE(reply->error.find("PUT"), std::string::npos);
}

TEST(CurlHttpClientTest, ACompletionMaySendTheNextRequest) {
    LoopbackServer server;
    server.Route("/one", {200, "1"});
    server.Route("/two", {200, "2"});
    CurlHttpClient client;
    std::string order;
    // The first completion runs inside Poll and calls Send on the same client, so Poll must cope
    // with its set of requests growing while it delivers replies.
    client.Send(Get(server.Base() + "/one"), [&](const HttpReply& first) {
        order += first.body;
        client.Send(Get(server.Base() + "/two"),
                    [&](const HttpReply& second) { order += second.body; });
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (order.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(order, "12");
}

TEST(CurlHttpClientTest, DestroyedWithRequestsInFlightCallsNothing) {
    LoopbackServer server;
    server.Route("/hang", {200, "late", "text/plain", true});
    bool called = false;
    {
        CurlHttpClient client;
        client.Send(Get(server.Base() + "/hang"), [&](const HttpReply&) { called = true; });
        client.Send(Get("file:///etc/passwd"), [&](const HttpReply&) { called = true; });
        // Polls for up to about 100 ms (20 times 5 ms) so that the request really reaches the
        // server before the client is destroyed.
        for (int i = 0; i < 20 && server.RequestsTo("/hang").empty(); ++i) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        called = false;  // the refused one may have answered in those polls
        client.Send(Get("file:///etc/passwd"), [&](const HttpReply&) { called = true; });
        // The hanging request and the refused one just queued; the earlier refused one has already
        // been answered and no longer counts.
        EXPECT_EQ(client.InFlight(), 2U);
    }
    // Lets the server finish its held reply after the client has gone; the callback must still not
    // run.
    server.ReleaseHanging();
    EXPECT_FALSE(called);
}

}  // namespace
