#include "app/LineReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.h"

namespace {

using Line = app::LineReader::Line;

// Everything the reader hands out for the text, with a small cap so the edges are visible.
std::vector<Line> ReadAll(const std::string& text, std::size_t cap) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "in";
    std::ofstream(file, std::ios::binary) << text;
    app::LineReader reader(file.string(), cap);
    std::vector<Line> lines;
    while (auto line = reader.Next()) {
        lines.push_back(*line);
    }
    return lines;
}

MATCHER_P2(IsLine, text, tooLong, "") {
    return arg.text == text && arg.tooLong == tooLong;
}

TEST(LineReader, ALineOverTheCapIsReportedOnceAndReadingGoesOnAfterIt) {
    using testing::ElementsAre;
    // Lines that cross the reader's 64 KB reads, at the cap and one past it.
    const std::string big(200000, 'x');
    EXPECT_THAT(ReadAll("short\n123456789\n12345678\n" + big + "\nlast", 8),
                ElementsAre(IsLine("short", false), IsLine("", true), IsLine("12345678", false),
                            IsLine("", true), IsLine("last", false)));
    EXPECT_THAT(ReadAll("a\n\n" + big, 8),
                ElementsAre(IsLine("a", false), IsLine("", false), IsLine("", true)))
        << "an unfinished line over the cap at the end";
    EXPECT_THAT(ReadAll(big + "\n" + big + "\nb\n", 1 << 20),
                ElementsAre(IsLine(big, false), IsLine(big, false), IsLine("b", false)));
    EXPECT_TRUE(ReadAll("", 8).empty());
}

}  // namespace
