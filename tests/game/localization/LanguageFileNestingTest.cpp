#include <gtest/gtest.h>

#include <string>

#include "game/localization/LanguageFile.h"

namespace {

std::string Nested(const std::string& field, std::size_t depth) {
    return "{\"" + field + "\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// Reading copies each field on its own, and a copy recurses as deep as the value nests: a
// damaged file of brackets used to overflow the stack.
TEST(LanguageFileNesting, ADeeplyNestedFileIsRefusedNotACrash) {
    for (const char* field : {"Tip", "Tutorial", "Unknown"}) {
        const auto reading = numbers::ReadLanguageFile(Nested(field, 200000));
        EXPECT_FALSE(reading.table) << field;
        EXPECT_NE(reading.error.find("nested"), std::string::npos) << reading.error;
    }
}

TEST(LanguageFileNesting, OrdinaryNestingStillReads) {
    const auto reading = numbers::ReadLanguageFile(R"({"Tip":"t","Tutorial":["a",["b"]]})");
    ASSERT_TRUE(reading.table) << reading.error;
    EXPECT_EQ(reading.table->Tip, "t");
    ASSERT_EQ(reading.refused.size(), 1U) << "the list holding a list is refused on its own";
}

}  // namespace
