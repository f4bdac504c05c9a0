/*
 * Runs integer literals through JsonCursor and checks each against the exact int64 range. A helper
 * folds the cursor's success flag, output argument and end position into one optional, so a table
 * can list accepted values and refusals side by side.
 */
#include "engine/io/JsonCursor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

using engine::JsonCursor;

std::optional<std::int64_t> ReadInt(const std::string& text) {
    JsonCursor cursor(text);
    std::int64_t value = 0;
    // AtEnd counts as much as the read: stopping at the point of "1.5" would otherwise pass as 1.
    if (!cursor.ReadInt(value) || !cursor.AtEnd()) {
        return std::nullopt;
    }
    return value;
}

TEST(JsonCursor, ReadsEveryInt64AndRefusesWhatLiesBeyond) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    // The range is lopsided: 9223372036854775808 is refused bare but is kMin with a minus sign.
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    const struct {
        const char* text;
        std::optional<std::int64_t> expected;
    } cases[] = {
        {"0", 0},
        {"-0", 0},
        {"42", 42},
        {"-7", -7},
        {"9223372036854775807", kMax},
        {"-9223372036854775808", kMin},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        // Past 2^64 a wrapping magnitude comes back small: 2^64 + 7, 2^64, 10 * 2^64 + 5.
        {"18446744073709551623", std::nullopt},
        {"18446744073709551616", std::nullopt},
        {"-18446744073709551623", std::nullopt},
        {"184467440737095516165", std::nullopt},
        {"99999999999999999999999999999999999999", std::nullopt},
        {"007", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadInt(c.text), c.expected) << c.text;
    }
}

}  // namespace
