#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/headless/ScriptedInput.h"
#include "backends/web/portable/WebAddress.h"
#include "backends/web/portable/WebPointerQueue.h"
#include "backends/web/portable/WebPrefsCodec.h"

// The browser backend's parts that speak no browser: the page's pointer events handed to the
// engine a frame at a time, the rule for which addresses the page fetches, and the store's
// text in the browser's storage.

namespace {

using Kind = backends::web::WebPointerQueue::Kind;

struct WebPointerFixture : testing::Test {
    backends::web::WebPointerQueue queue;
    backends::ScriptedInput input;

    // One frame: the queue's share applied, then what the engine's input reads.
    engine::InputFrame Frame() {
        queue.ApplyTo(input);
        return input.Poll();
    }
};

TEST_F(WebPointerFixture, ATapBetweenTwoFramesIsSeenDownForOneFrameThenLifted) {
    queue.Push(Kind::Down, 7, {10.0F, 20.0F});
    queue.Push(Kind::Up, 7, {12.0F, 20.0F});
    const engine::InputFrame first = Frame();
    ASSERT_EQ(first.pointers.size(), 1U);
    EXPECT_TRUE(first.pointers[0].down);
    EXPECT_FALSE(queue.Empty()) << "the lift waits for the next frame";
    const engine::InputFrame second = Frame();
    ASSERT_EQ(second.pointers.size(), 1U);
    EXPECT_FALSE(second.pointers[0].down);
    EXPECT_FLOAT_EQ(second.pointers[0].position.x, 12.0F) << "lifted where the finger left";
    EXPECT_TRUE(Frame().pointers.empty());
    EXPECT_TRUE(queue.Empty());
}

TEST_F(WebPointerFixture, FingersAreNumberedFromOneAndALiftedNumberWaitsAFrame) {
    queue.Push(Kind::Down, 501, {1.0F, 1.0F});
    queue.Push(Kind::Down, 502, {2.0F, 2.0F});
    const engine::InputFrame both = Frame();
    ASSERT_EQ(both.pointers.size(), 2U);
    EXPECT_EQ(both.pointers[0].id, 1) << "finger 0 is the automation protocol's";
    EXPECT_EQ(both.pointers[1].id, 2);
    // Finger 1 lifts and a new touch begins in the same frame: it must not take number 1,
    // or the lift of the first would be lost.
    queue.Push(Kind::Up, 501, {1.0F, 1.0F});
    queue.Push(Kind::Down, 503, {3.0F, 3.0F});
    const engine::InputFrame next = Frame();
    ASSERT_EQ(next.pointers.size(), 3U);
    EXPECT_EQ(next.pointers[0].id, 1);
    EXPECT_FALSE(next.pointers[0].down);
    EXPECT_EQ(next.pointers[2].id, 3);
    EXPECT_TRUE(next.pointers[2].down);
}

TEST_F(WebPointerFixture, MovesFollowTheFingerAndACancelIsReportedAsOne) {
    queue.Push(Kind::Move, 9, {5.0F, 5.0F});  // a mouse passing with no button: nothing
    EXPECT_TRUE(Frame().pointers.empty());
    queue.Push(Kind::Down, 9, {5.0F, 5.0F});
    queue.Push(Kind::Move, 9, {6.0F, 8.0F});
    const engine::InputFrame moved = Frame();
    ASSERT_EQ(moved.pointers.size(), 1U);
    EXPECT_FLOAT_EQ(moved.pointers[0].position.y, 8.0F);
    queue.Push(Kind::Cancel, 9, {6.0F, 8.0F});
    const engine::InputFrame cancelled = Frame();
    ASSERT_EQ(cancelled.pointers.size(), 1U);
    EXPECT_TRUE(cancelled.pointers[0].cancelled);
    queue.PushScroll(3.0F);
    EXPECT_FLOAT_EQ(Frame().scrollDelta, 3.0F);
}

TEST(WebAddressRule, OnlyHttpsLeavesThePageExceptToThisMachine) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"https://ipinfo.example/json", true},
        {"HTTPS://EXAMPLE.ORG/", true},
        {"http://127.0.0.1:8080/echo", true},
        {"http://localhost/echo", true},
        {"http://[::1]:9000/", true},
        {"http://example.org/", false},
        {"http://127.0.0.1.example.org/", false},
        {"http://127.0.0.1@example.org/", false},
        {"http://localhost:80x@example.org/", false},
        {"http://localhost:8080evil/", false},
        {"ftp://example.org/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(backends::web::RefusalOf(c.url).empty(), c.allowed) << c.url;
    }
}

TEST(WebPrefsText, EveryTypeReadsBackAsItWasAndBadEntriesAreSkipped) {
    const engine::StoreValues values = {{"Score", 1234},
                                        {"Volume", 0.25F},
                                        {"LastGrid", std::string("{\"Grid\":[]}")},
                                        {"Negative", -7},
                                        {"Empty", std::string()}};
    EXPECT_EQ(backends::web::DecodePrefs(backends::web::EncodePrefs(values)), values);

    const engine::StoreValues read = backends::web::DecodePrefs(
        R"({"a":{"i":1},"big":{"i":4294967296},"wrong":{"i":"1"},"two":{"i":1,"s":"x"},)"
        R"("unknown":{"q":1},"plain":3,"f":{"f":1.5},"s":{"s":"ok"}})");
    EXPECT_EQ(read, (engine::StoreValues{{"a", 1}, {"f", 1.5F}, {"s", std::string("ok")}}));

    for (const char* text : {"", "[1,2]", "{\"a\":", "null"}) {
        EXPECT_ANY_THROW(backends::web::DecodePrefs(text)) << text;
    }
    // A stored string that is not UTF-8 is still saved, its bad bytes replaced.
    const std::string odd = backends::web::EncodePrefs({{"k", std::string("a\xff")}});
    EXPECT_EQ(std::get<std::string>(backends::web::DecodePrefs(odd).at("k")), "a\xEF\xBF\xBD");
}

}  // namespace
