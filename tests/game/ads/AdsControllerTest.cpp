/*
 * Drives the ad controller end to end: a fake ad service raises paid-impression events, the
 * controller reports them through a curl client, and a loopback server records what arrived. SetUp
 * lays down working routes and settings, and a test changes those that concern the country lookup
 * before Start builds the engine and the controller. Frames are then stepped until a log line or a
 * recorded request shows the outcome. The log, server, client and ad service outlive the engine,
 * so a test can destroy the engine and still inspect them.
 */
#include "game/ads/AdsController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "backends/desktop/CurlHttpClient.h"
#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/platform/IDeviceInfo.h"
#include "support/FakeAdNetwork.h"
#include "support/LoopbackServer.h"

namespace {

using engine::LogLevel;
using numbers::AdsController;
using testing_support::FakeAdsService;
using testing_support::LoopbackServer;

// Reads its two public fields at the time of each call, so a test can change or empty them while
// the controller runs. An empty optional plays a value the device cannot supply.
class FixedDevice final : public engine::IDeviceInfo {
  public:
    std::optional<std::string> DeviceName() override { return name; }
    std::optional<std::string> AdvertisingId() override { return aaid; }
    std::optional<std::string> name = "Test Phone";
    std::optional<std::string> aaid = "38400000-8cf0-11bd-b23e-10b96e40000d";
};

// The log puts the message before the status, so this reply is reported as "Send revenue stored
// ok".
constexpr const char* kReply = R"({"message":"stored","status":"ok"})";
// Built from the echoed address plus "/json/", on top of geoBaseUrl. The echo route answers with a
// trailing newline, so this path is reached only if the address is trimmed first.
constexpr const char* kGeoPath = "/203.0.113.7/json/";

// The controller on the headless engine, with the real HTTP client against a loopback server.
class AdsControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server.Route("/send_current_time", {200, kReply, "application/json"});
        server.Route("/ip", {200, "203.0.113.7\n"});
        server.Route(kGeoPath,
                     {200, R"({"ip":"203.0.113.7","country_code":"DE"})", "application/json"});
        settings.Set("applicationId", "com.numbers.test");
        settings.Set("revenueUrl", server.Base() + "/send_current_time");
        settings.Set("ipEchoUrl", server.Base() + "/ip");
        settings.Set("geoBaseUrl", server.Base());
        // Keeps the case with a held answer short: it ends in a time-out after half a second, well
        // inside the sixty that RunUntil allows.
        settings.Set("httpTimeoutSeconds", 0.5);
    }

    // Assigning to headless builds the new engine before the old one is destroyed. Tests that call
    // this in a loop therefore reset headless first, so that two engines never share the services.
    AdsController& Start() {
        headless = std::make_unique<backends::HeadlessEngine>(
            backends::HeadlessEngine::DefaultConfig(), std::filesystem::path(),
            backends::HeadlessServices{nullptr, &http, &device, &settings});
        engine::GameObject& object = headless->world().CreateObject("Ads");
        spacer = &headless->world().CreateObject("Spacer");
        // Starts hidden, so a test that finds it active knows the controller switched it on.
        spacer->SetActive(false);
        AdsController& controller = object.AddComponent<AdsController>();
        // Has to be set before Construct: with a network that is already up, the spacer is active
        // as soon as Start returns, without a frame in between.
        controller.Spacer = spacer;
        controller.Construct(nullptr, ads);
        return controller;
    }

    // Runs frames, giving the server time to answer, until `done` holds. The limit only keeps a
    // broken build from hanging the suite: a loaded machine is slow, never wrong.
    bool RunUntil(const std::function<bool()>& done) {
        // A steady clock cannot jump when the system time is changed, so the limit is a true sixty
        // seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // The condition is tested before the first step, so an outcome that is already there costs
        // no frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            headless->Step();
            // The server answers in real time, not in engine time, so stepping alone would spin
            // without letting it work.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Until every request the controller made has had its answer: the server has seen them all,
    // so what it has not seen was never sent.
    bool Settle() {
        // This also holds when nothing has been sent yet, so it proves something only after the
        // step that starts the request.
        return RunUntil([&] { return http.InFlight() == 0; });
    }
    bool LogHas(LogLevel level, const std::string& text) const { return log.Contains(level, text); }
    // The capture spans the whole test, so a looping test passes the line count taken before its
    // round. Otherwise a line from an earlier round would satisfy the wait.
    bool LogHasSince(std::size_t from, LogLevel level, const std::string& text) const {
        for (std::size_t i = from; i < log.Lines().size(); ++i) {
            const engine::LogLine& line = log.Lines()[i];
            if (line.level == level && line.text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Members are destroyed in reverse order, so the engine goes before the settings, device and
    // client it holds pointers to, and the capture goes last. Keep headless below them.
    engine::LogCapture log;
    LoopbackServer server;
    backends::CurlHttpClient http;
    FixedDevice device;
    engine::Settings settings;
    // The test keeps its own share, so subscribers can still be counted and payments made after
    // the controller is gone.
    std::shared_ptr<FakeAdsService> ads = std::make_shared<FakeAdsService>();
    std::unique_ptr<backends::HeadlessEngine> headless;
    // Belongs to the engine's world, so it dangles once headless is reset.
    engine::GameObject* spacer = nullptr;
};

// The exact body expected, field order included. The space in "Test Phone" appears as %20, and the
// country is the one part that varies.
std::string Form(const std::string& country) {
    return "idfa=38400000-8cf0-11bd-b23e-10b96e40000d&bundle_id=com.numbers.test&revenue=0.0012&"
           "ad_type=rewarded&device=Test%20Phone&countryCode=" +
           country + "&network=GoogleAds";
}

TEST_F(AdsControllerTest, ReportsCarryNoneUntilTheCountryIsKnownThenTheCountry) {
    // The last field holds the answer back until ReleaseHanging, so the first report goes out
    // while the country is still unknown.
    server.Route(kGeoPath, {200, R"({"country_code":"DE"})", "application/json", true});
    AdsController& controller = Start();
    // Makes sure the lookup has got as far as the geolocation request, so the payment falls in the
    // middle of it and not before.
    ASSERT_TRUE(RunUntil([&] { return !server.RequestsTo(kGeoPath).empty(); }));

    ads->Rewarded().Pay("rewarded", "GoogleAds", 0.0012);
    // Failures are logged as "Error send revenue" with a small s, so this text matches only a
    // report that was accepted.
    ASSERT_TRUE(RunUntil([&] { return LogHas(LogLevel::Error, "Send revenue "); }));
    auto reports = server.RequestsTo("/send_current_time");
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].method, "POST");
    EXPECT_EQ(reports[0].body, Form("None"));
    // rfind from position 0 is a prefix test, so a charset after the type would still pass.
    EXPECT_EQ(reports[0].contentType.rfind("application/x-www-form-urlencoded", 0), 0U);
    EXPECT_TRUE(LogHas(LogLevel::Error, "Send revenue stored ok"));
    EXPECT_TRUE(LogHas(LogLevel::Error, "AAID: 38400000-8cf0-11bd-b23e-10b96e40000d"));
    EXPECT_TRUE(LogHas(LogLevel::Error,
                       "MaxEvent: bundle=com.numbers.test&revenue=0.0012&network=GoogleAds&"
                       "precision=exact&idfa=38400000-8cf0-11bd-b23e-10b96e40000d&device=Test "
                       "Phone"));

    server.ReleaseHanging();
    ASSERT_TRUE(RunUntil([&] { return controller.CurrentCountry() == "DE"; }));
    EXPECT_TRUE(LogHas(LogLevel::Info, "DE"));
    // The same payment as before, so the country is the only part of the body that may differ.
    ads->Rewarded().Pay("rewarded", "GoogleAds", 0.0012);
    ASSERT_TRUE(RunUntil([&] { return server.RequestsTo("/send_current_time").size() == 2; }));
    EXPECT_EQ(server.RequestsTo("/send_current_time")[1].body, Form("DE"));

    // Interstitials are reported too; the banner's revenue only logged.
    ads->Inter().Pay("interstitial", "Meta", 0.5);
    ads->Banner().Pay("banner", "GoogleAds", 0.25);
    ASSERT_TRUE(RunUntil([&] { return server.RequestsTo("/send_current_time").size() == 3; }));
    // Without this, a banner report still under way would be missed and the count of three below
    // would prove little.
    ASSERT_TRUE(Settle());
    reports = server.RequestsTo("/send_current_time");
    ASSERT_EQ(reports.size(), 3U);
    EXPECT_NE(reports[2].body.find("revenue=0.5&ad_type=interstitial"), std::string::npos);
    EXPECT_TRUE(LogHas(LogLevel::Error, "Banner revenue: 0.25"));
}

TEST_F(AdsControllerTest, AnEndpointThatFailsIsLoggedAndNothingElseHappens) {
    struct Case {
        const char* name;
        LoopbackServer::Answer answer;
        const char* errorPart;
    };
    const Case cases[] = {
        {"error status", {503, R"({"message":"down","status":"error"})"}, "503"},
        {"not JSON", {200, "<html>hello</html>"}, "cannot be read"},
        {"wrong JSON", {200, R"({"message":1,"status":"ok"})"}, "cannot be read"},
        {"time-out", {200, kReply, "application/json", true}, "timed out"},
    };
    settings.Set("ipEchoUrl", "");
    Start();
    for (const Case& c : cases) {
        // Marks where this case's lines begin, so the error of the previous case is not taken for
        // this one.
        const std::size_t from = log.Lines().size();
        // Searches afresh on each call and returns a pointer into the capture. The pointer is used
        // at once and not kept, since later lines could move the stored ones.
        const auto errorLine = [&]() -> const std::string* {
            for (std::size_t i = from; i < log.Lines().size(); ++i) {
                if (log.Lines()[i].text.rfind("Error send revenue", 0) == 0) {
                    return &log.Lines()[i].text;
                }
            }
            return nullptr;
        };
        // The route changes while the same controller keeps running, so it has to go on reporting
        // after each failure.
        server.Route("/send_current_time", c.answer);
        ads->Rewarded().Pay("rewarded", "GoogleAds", 0.0012);
        ASSERT_TRUE(RunUntil([&] { return errorLine() != nullptr; })) << c.name;
        EXPECT_NE(errorLine()->find(c.errorPart), std::string::npos) << *errorLine();
        // A line that begins with "Send revenue " would mean the failed report was also logged as
        // accepted.
        for (std::size_t i = from; i < log.Lines().size(); ++i) {
            EXPECT_NE(log.Lines()[i].text.rfind("Send revenue ", 0), 0U) << c.name;
        }
        // Frees the answer that the time-out case left held.
        server.ReleaseHanging();
    }
    // Four cases give four requests, so a failed report is not sent again.
    EXPECT_EQ(server.RequestsTo("/send_current_time").size(), std::size(cases));
}

TEST_F(AdsControllerTest, AReplyCannotBreakALogLine) {
    // In a raw string these are JSON escapes: they become real line breaks only when the
    // controller parses the reply.
    server.Route(
        "/send_current_time",
        {200, R"({"message":"ok\r\nFAKE: injected","status":"1\n2"})", "application/json"});
    settings.Set("ipEchoUrl", "");
    Start();
    ads->Rewarded().Pay("rewarded", "GoogleAds", 0.0012);
    ASSERT_TRUE(RunUntil([&] { return LogHas(LogLevel::Error, "Send revenue "); }));
    // Each break comes out as a visible backslash pair, which keeps the whole reply on one line.
    EXPECT_TRUE(LogHas(LogLevel::Error, "Send revenue ok\\r\\nFAKE: injected 1\\n2"));
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find_first_of("\r\n"), std::string::npos) << line.text;
    }
}

TEST_F(AdsControllerTest, HostileEchoRepliesNeverReachTheGeolocationService) {
    // The third entry gives its length because it contains a zero byte, which would otherwise end
    // the string. Ten bytes take it as far as "1.2.3".
    const std::string hostile[] = {
        "1.2.3.4/../admin?x=",
        std::string(100000, '1'),
        std::string("\x01\xff\xfe\x00 1.2.3.4", 10),
        "1.2.3.4\r\nHost: evil.example",
        "<html>203.0.113.7</html>",
    };
    for (const std::string& body : hostile) {
        // The old controller is gone before the line count is taken, so no warning of its own can
        // fall into the new round.
        headless.reset();
        const std::size_t from = log.Lines().size();
        server.Route("/ip", {200, body});
        AdsController& controller = Start();
        ASSERT_TRUE(RunUntil([&] { return LogHasSince(from, LogLevel::Warning, "stays None"); }))
            << body.substr(0, 40);
        // A geolocation request started by mistake would have reached the server by now, so the
        // check of the paths can see it.
        ASSERT_TRUE(Settle());
        EXPECT_EQ(controller.CurrentCountry(), "None");
        // The server's list grows over the rounds, so each round checks the earlier ones again.
        for (const auto& request : server.Requests()) {
            EXPECT_EQ(request.path, "/ip") << body.substr(0, 40);
        }
    }
    // One echo request per round, five in all.
    EXPECT_EQ(server.Requests().size(), std::size(hostile));
}

TEST_F(AdsControllerTest, GeolocationRepliesWithoutATwoLetterCountryLeaveNone) {
    const std::string bodies[] = {
        "not json",
        R"(["DE"])",
        R"({"country":"Germany"})",
        R"({"country_code":""})",
        R"({"country_code":49})",
        // A country code is two ASCII letters; anything else would ride in every report.
        R"({"country_code":")" + std::string(10 * 1024, 'D') + R"("})",
        R"({"country_code":"D\u0000"})",
        R"({"country_code":"D\n"})",
        R"({"country_code":"\u001b["})",
        R"({"country_code":"\u00c9"})",  // one letter, two bytes
        R"({"country_code":"D"})",
        R"({"country_code":"DEU"})",
        R"({"country_code":"D1"})",
    };
    for (const std::string& body : bodies) {
        headless.reset();
        server.Route(kGeoPath, {200, body});
        const std::size_t from = log.Lines().size();
        AdsController& controller = Start();
        ASSERT_TRUE(RunUntil([&] { return LogHasSince(from, LogLevel::Warning, "stays None"); }))
            << body.substr(0, 40);
        EXPECT_EQ(controller.CurrentCountry(), "None") << body.substr(0, 40);
        // Paid after the lookup has failed, so "None" is its final result and not a value still
        // waiting to be replaced.
        ads->Rewarded().Pay("rewarded", "GoogleAds", 0.0012);
        // The report has to arrive before the next round destroys this controller, or the total
        // below would fall short.
        ASSERT_TRUE(Settle());
    }
    const auto reports = server.RequestsTo("/send_current_time");
    ASSERT_EQ(reports.size(), std::size(bodies));
    for (const auto& report : reports) {
        EXPECT_EQ(report.body, Form("None"));
    }
}

TEST_F(AdsControllerTest, UnsetAddressesMakeNoRequestAndSaySoOnce) {
    for (const char* key : {"revenueUrl", "ipEchoUrl", "geoBaseUrl"}) {
        settings.Set(key, "");
    }
    Start();
    ads->Rewarded().Pay("rewarded", "GoogleAds", 0.0012);
    ads->Inter().Pay("interstitial", "GoogleAds", 0.0012);
    // Gives a late request or a repeated message a second of engine time in which to show up.
    headless->Advance(1.0);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(http.InFlight(), 0U);
    std::size_t revenueLines = 0;
    std::size_t countryLines = 0;
    for (const engine::LogLine& line : log.Lines()) {
        revenueLines += line.text.find("revenueUrl is not set") != std::string::npos ? 1U : 0U;
        countryLines += line.text.find("is not set: the country") != std::string::npos ? 1U : 0U;
    }
    // Two payments were made, so a count of one shows the message is not repeated for each of
    // them.
    EXPECT_EQ(revenueLines, 1U);
    EXPECT_EQ(countryLines, 1U);
}

TEST_F(AdsControllerTest, APlainHttpEndpointElsewhereIsRefused) {
    settings.Set("revenueUrl", "http://collect.example/send_current_time");
    settings.Set("ipEchoUrl", "");
    Start();
    ads->Rewarded().Pay("rewarded", "GoogleAds", 0.0012);
    // Checked with no frame run since the payment: the address is refused before the client is
    // given a request.
    EXPECT_EQ(http.InFlight(), 0U);
    EXPECT_TRUE(LogHas(LogLevel::Error, "Revenue report refused for http://collect.example"));
}

TEST_F(AdsControllerTest, AnUnreadableDeviceAbandonsThatReportOnly) {
    settings.Set("ipEchoUrl", "");
    Start();
    device.aaid.reset();
    ads->Rewarded().Pay("rewarded", "GoogleAds", 0.0012);
    // The warning is there without a frame, so the device is read during the payment event itself.
    EXPECT_TRUE(LogHas(LogLevel::Warning, "advertising identifier cannot be read"));
    device.aaid = "id-2";
    device.name.reset();
    ads->Rewarded().Pay("rewarded", "GoogleAds", 0.0012);
    EXPECT_TRUE(LogHas(LogLevel::Warning, "device name cannot be read"));
    device.name = "Phone";
    ads->Rewarded().Pay("rewarded", "GoogleAds", 0.0012);
    ASSERT_TRUE(RunUntil([&] { return LogHas(LogLevel::Error, "Send revenue "); }));
    const auto reports = server.RequestsTo("/send_current_time");
    // Three payments give one report: the two that met an unreadable value were dropped, not kept
    // for later.
    ASSERT_EQ(reports.size(), 1U);
    // The new identifier shows that the device is asked again for each report, not once at the
    // start.
    EXPECT_EQ(reports[0].body.rfind("idfa=id-2&", 0), 0U);
}

TEST_F(AdsControllerTest, TheBannerIsShownWhenReadyAndAgainAfterEachImpression) {
    settings.Set("ipEchoUrl", "");
    Start();
    EXPECT_TRUE(spacer->activeSelf());
    headless->Advance(3.0);
    EXPECT_TRUE(ads->Banner().shownAt.empty());
    ads->Banner().ready = true;
    headless->Advance(1.0);
    ASSERT_EQ(ads->Banner().shownAt.size(), 1U);
    EXPECT_EQ(ads->Banner().shownAt[0], "banner");
    // A banner that is ready but has had no paid impression is not shown a second time.
    headless->Advance(2.0);
    EXPECT_EQ(ads->Banner().shownAt.size(), 1U);

    ads->Banner().Pay("banner", "GoogleAds", 0.0001);
    EXPECT_TRUE(LogHas(LogLevel::Error, "Banner revenue: 0.0001"));
    // The paid impression is what triggers the next show, which follows within two frames.
    headless->StepFrames(2);
    EXPECT_EQ(ads->Banner().shownAt.size(), 2U);
    EXPECT_TRUE(server.RequestsTo("/send_current_time").empty());
}

TEST_F(AdsControllerTest, ANetworkStillStartingIsWaitedFor) {
    ads->initializer.initialized = false;
    settings.Set("ipEchoUrl", "");
    Start();
    // Nobody is subscribed yet, so this payment is lost and is not reported once the network is
    // up.
    ads->Rewarded().Pay("rewarded", "GoogleAds", 0.0012);
    EXPECT_FALSE(spacer->activeSelf());
    ads->initializer.Finish();
    ads->initializer.Finish();  // a start-up reported twice subscribes once
    EXPECT_TRUE(spacer->activeSelf());
    ads->Rewarded().Pay("rewarded", "GoogleAds", 0.0012);
    ASSERT_TRUE(RunUntil([&] { return LogHas(LogLevel::Error, "Send revenue "); }));
    ASSERT_TRUE(Settle());
    // One report from two payments: the first came too early, and a double subscription would have
    // sent the second twice.
    EXPECT_EQ(server.RequestsTo("/send_current_time").size(), 1U);
}

TEST_F(AdsControllerTest, InjectedTwiceItListensOnlyToTheNewService) {
    settings.Set("ipEchoUrl", "");
    AdsController& controller = Start();
    // Keeps the replaced service alive, so it can still raise a payment that the controller must
    // not hear.
    const auto first = ads;
    ads = std::make_shared<FakeAdsService>();
    controller.Construct(nullptr, ads);
    EXPECT_EQ(first->Rewarded().OnAdRevenuePaid().SubscriberCount(), 0U);
    EXPECT_EQ(ads->Rewarded().OnAdRevenuePaid().SubscriberCount(), 1U);
    first->Rewarded().Pay("rewarded", "GoogleAds", 0.0012);
    ads->Rewarded().Pay("rewarded", "GoogleAds", 0.0012);
    ASSERT_TRUE(RunUntil([&] { return LogHas(LogLevel::Error, "Send revenue "); }));
    ASSERT_TRUE(Settle());
    // A subscription left on the first service would have made this two.
    EXPECT_EQ(server.RequestsTo("/send_current_time").size(), 1U);
}

TEST_F(AdsControllerTest, ADestroyedControllerHearsNothingMore) {
    // The answer is held, so the request is certain to be open when the controller is destroyed.
    server.Route("/send_current_time", {200, kReply, "application/json", true});
    Start();
    ads->Rewarded().Pay("rewarded", "GoogleAds", 0.0012);
    ASSERT_TRUE(RunUntil([&] { return !server.RequestsTo("/send_current_time").empty(); }));
    headless.reset();  // the report is in flight and the echo may be too
    EXPECT_EQ(ads->Rewarded().OnAdRevenuePaid().SubscriberCount(), 0U);
    EXPECT_EQ(ads->Banner().OnAdRevenuePaid().SubscriberCount(), 0U);
    ads->Rewarded().Pay("rewarded", "GoogleAds", 0.0012);
    server.ReleaseHanging();
    // With no engine left to step, polling by hand lets the client finish the abandoned request.
    // The test passes if nothing reaches the destroyed controller.
    http.Poll();
}

}  // namespace
