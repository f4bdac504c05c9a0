/*
 * Checks how text is made printable on its way into the log: control characters become visible
 * escapes, and line breaks either stay, with the next line indented, or are escaped too.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include "engine/core/PrintableText.h"

namespace {

using engine::LineBreaks;
using engine::LogLevel;

TEST(LogTest, EveryLineReachesItsSinksAndTheRingWithNothingThatForgesALine) {
    // An indented continuation cannot pass for a new entry. An empty line in the middle is
    // indented as well, but nothing is added after a final break.
    const struct {
        const char* written;
        const char* logged;
    } cases[] = {
        {"id=com.x\n[error] forged\x1b[2J\r\x7f", "id=com.x\n  [error] forged\\x1b[2J\\r\\x7f"},
        // The board printed as a grid keeps its shape, each row indented.
        {"\n1\t9\t\n3\t4\t\n", "\n  1\t9\t\n  3\t4\t\n"},
        {"plain text, with a \\ and ünïcödé", "plain text, with a \\ and ünïcödé"},
        {"\n\n[error] after an empty line", "\n  \n  [error] after an empty line"},
    };
    for (const auto& c : cases) {
        engine::LogCapture capture;
        engine::Debug::LogWarning(c.written);
        ASSERT_EQ(capture.Lines().size(), 1U);
        EXPECT_EQ(capture.Lines()[0].text, c.logged);
        EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
        EXPECT_EQ(engine::Log::Global().Recent().back().text, c.logged);
    }
}

TEST(LogTest, TextFilteredBeforeItIsLoggedIsNotEscapedAgain) {
    // The length of 8 is given because the text holds a zero byte, where a plain C string would
    // end.
    const std::string once = engine::PrintableText(std::string("a\0b\tc\x1b\nd", 8));
    EXPECT_EQ(once, "a\\x00b\\tc\\x1b\\nd");
    EXPECT_EQ(engine::PrintableText(once), once);
    const std::string continued = engine::PrintableText("a\nb\n\tc\rd", LineBreaks::Continue);
    // A line that already starts with a tab gets no further indent, which lets filtered text pass
    // through again unchanged.
    EXPECT_EQ(continued, "a\n  b\n\tc\\rd");
    EXPECT_TRUE(engine::IsPrintableText(continued, LineBreaks::Continue));

    engine::LogCapture capture;
    engine::Debug::LogError("reply: " + once);
    engine::Debug::LogError(continued);
    ASSERT_EQ(capture.Lines().size(), 2U);
    EXPECT_EQ(capture.Lines()[0].text, "reply: " + once);
    EXPECT_EQ(capture.Lines()[1].text, continued);
}

}  // namespace
