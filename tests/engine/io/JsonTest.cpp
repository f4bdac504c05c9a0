/*
 * Checks how structs become JSON text and come back, using small types that list their keys and
 * member pointers in JsonFields. The write tests compare exact text, since member order, number
 * format and commas are all part of the result. The read tests cover the lenient side (unknown
 * keys, missing members, null) and the strict side, where an error names the path to the bad value
 * and the target keeps what it had.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/io/Json.h"

namespace {

// An enum travels as its number: Kind::Two is written as 2 in the expected text below.
enum class Kind { Zero = 0, One = 1, Two = 2 };

struct Inner {
    // Not the 0 an int would normally start from, so an item read without "_value" shows whether
    // its own default was kept.
    int _value = -1;
    std::string label;
    static constexpr auto JsonFields() {
        return std::tuple{engine::JsonField("_value", &Inner::_value),
                          engine::JsonField("label", &Inner::label)};
    }
    bool operator==(const Inner&) const = default;
};

// Declared out of alphabetical order on purpose: output must follow declaration order.
struct Outer {
    int zeta = 0;
    float alpha = 0.0F;
    bool flag = false;
    Kind kind = Kind::Zero;
    std::vector<Inner> items;
    std::vector<int> numbers;
    std::string text = "default";
    static constexpr auto JsonFields() {
        return std::tuple{engine::JsonField("zeta", &Outer::zeta),
                          engine::JsonField("alpha", &Outer::alpha),
                          engine::JsonField("flag", &Outer::flag),
                          engine::JsonField("kind", &Outer::kind),
                          engine::JsonField("items", &Outer::items),
                          engine::JsonField("numbers", &Outer::numbers),
                          engine::JsonField("text", &Outer::text)};
    }
    // Compares all members, so one comparison can check a whole round trip.
    bool operator==(const Outer&) const = default;
};

TEST(JsonUtility, WritesCompactlyInDeclarationOrderAndReadsBack) {
    Outer o;
    o.zeta = 3;
    // Must be written as 0.1: widened to double first, the float would show digits such as
    // 0.10000000149.
    o.alpha = 0.1F;
    o.flag = true;
    o.kind = Kind::Two;
    o.items = {{5, "a\"b"}, {-1, "line\nbreak"}};
    o.numbers = {1, -2};
    o.text = "Привет \\ ok";
    const std::string text = engine::JsonUtility::ToJson(o);
    EXPECT_EQ(text,
              "{\"zeta\":3,\"alpha\":0.1,\"flag\":true,\"kind\":2,\"items\":[{\"_value\":5,"
              "\"label\":\"a\\\"b\"},{\"_value\":-1,\"label\":\"line\\nbreak\"}],\"numbers\":[1,"
              "-2],\"text\":\"Привет \\\\ ok\"}");
    // FromJson returns an optional; an empty one never equals o, so a failed read fails here too.
    EXPECT_EQ(engine::JsonUtility::FromJson<Outer>(text), o);
}

struct Nothing {
    static constexpr auto JsonFields() { return std::tuple{}; }
};

struct HoldsNothing {
    Nothing first;
    Nothing second;
    static constexpr auto JsonFields() {
        return std::tuple{engine::JsonField("first", &HoldsNothing::first),
                          engine::JsonField("second", &HoldsNothing::second)};
    }
};

// Keys are written with the brace or comma before them: a record of no members must still
// open and close, and a member after an empty one still gets its comma.
TEST(JsonUtility, RecordsWithoutMembersWriteAnEmptyObject) {
    EXPECT_EQ(engine::JsonUtility::ToJson(Nothing{}), "{}");
    EXPECT_EQ(engine::JsonUtility::ToJson(HoldsNothing{}), "{\"first\":{},\"second\":{}}");
}

TEST(JsonUtility, UnknownKeysAreIgnoredAndMissingMembersKeepDefaults) {
    // The unknown "extra" holds an object with an array inside: the reader has to pass over the
    // whole nested value to find "zeta" after it.
    const auto o = engine::JsonUtility::FromJson<Outer>(
        R"({"extra":{"deep":[1,2]},"zeta":9,"items":[{"label":"x","more":1}]})");
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->zeta, 9);
    EXPECT_EQ(o->text, "default");
    ASSERT_EQ(o->items.size(), 1U);
    EXPECT_EQ(o->items[0], (Inner{-1, "x"}));
}

TEST(JsonUtility, RefusesMalformedTextAndWrongTypesWithoutTouchingTheTarget) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The path is built from keys and zero-based indexes: in the items case element 0 is good and
    // element 1 fails, giving items[1]._value. Faults of the whole text carry no path.
    const Case cases[] = {
        {"{\"zeta\":", "malformed JSON"},
        {"[1,2]", "not an object"},
        {R"({"zeta":"3"})", "zeta: not an integer"},
        {R"({"zeta":1.5})", "zeta: not an integer"},
        {R"({"zeta":3000000000})", "zeta: integer out of range"},
        {R"({"flag":1})", "flag: not a boolean"},
        {R"({"items":{}})", "items: not an array"},
        {R"({"items":[{"_value":1},{"_value":"x"}]})", "items[1]._value: not an integer"},
        {R"({"text":5})", "text: not a string"},
    };
    for (const Case& c : cases) {
        Outer target;
        // 77 occurs in none of the inputs, so finding it afterwards shows that the failed read
        // left the member alone.
        target.zeta = 77;
        std::string error;
        EXPECT_FALSE(engine::JsonUtility::FromJsonOverwrite(c.text, target, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(target.zeta, 77) << c.text;
    }
}

TEST(JsonUtility, NonFiniteFloatsWriteAsNullAndReadAsDefault) {
    Outer o;
    // JSON has no literal for infinity. Null stands in for it, so this round trip loses the value:
    // alpha comes back as its default, 0.0F.
    o.alpha = std::numeric_limits<float>::infinity();
    const std::string text = engine::JsonUtility::ToJson(o);
    EXPECT_NE(text.find("\"alpha\":null"), std::string::npos);
    EXPECT_EQ(engine::JsonUtility::FromJson<Outer>(text)->alpha, 0.0F);
}

}  // namespace
