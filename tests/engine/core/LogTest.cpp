#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include "engine/core/PrintableText.h"

namespace {

using engine::LogLevel;

TEST(LogTest, EveryLineReachesItsSinksAndTheRingAsOnePrintableLine) {
    engine::LogCapture capture;
    engine::Debug::LogWarning("id=com.x\n[error] forged\x1b[2J\r\x7f");
    engine::Debug::Log("plain text, with a \\ and ünïcödé");

    ASSERT_EQ(capture.Lines().size(), 2U);
    EXPECT_EQ(capture.Lines()[0].text, "id=com.x\\n[error] forged\\x1b[2J\\r\\x7f");
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(capture.Lines()[1].text, "plain text, with a \\ and ünïcödé");
    const auto& recent = engine::Log::Global().Recent();
    ASSERT_GE(recent.size(), 2U);
    EXPECT_EQ(recent[recent.size() - 2].text, capture.Lines()[0].text);
}

TEST(LogTest, TextEscapedBeforeItIsLoggedIsNotEscapedAgain) {
    const std::string once = engine::PrintableText(std::string("a\0b\tc\x1b", 6));
    EXPECT_EQ(once, "a\\x00b\\tc\\x1b");
    EXPECT_TRUE(engine::IsPrintableText(once));
    EXPECT_EQ(engine::PrintableText(once), once);

    engine::LogCapture capture;
    engine::Debug::LogError("reply: " + once);
    ASSERT_EQ(capture.Lines().size(), 1U);
    EXPECT_EQ(capture.Lines()[0].text, "reply: " + once);
}

}  // namespace
