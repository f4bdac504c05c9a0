/*
 * Checks the plain text functions behind the revenue report: which addresses and endpoints are
 * accepted, how form fields and log text are escaped, and how an amount is written. Most tests run
 * a table of inputs against expected results and need no engine or network. The last two change
 * the process-wide locale, so they restore it before making their checks.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <sstream>
#include <string>

#include "game/ads/FormEncoder.h"
#include "game/ads/HttpsRevenueSender.h"
#include "game/ads/IpAddressText.h"
#include "game/ads/LogText.h"
#include "game/ads/ReportEndpoint.h"
#include "game/ads/RevenueText.h"

namespace {

using namespace numbers;

TEST(IpAddressTextTest, AcceptsOnlyWholeAddresses) {
    struct Case {
        const char* text;
        const char* accepted;  // null: refused
    };
    const Case cases[] = {
        {"203.0.113.7", "203.0.113.7"},
        {"  203.0.113.7\r\n", "203.0.113.7"},
        {"0.0.0.0", "0.0.0.0"},
        {"255.255.255.255", "255.255.255.255"},
        {"2001:db8::1", "2001:db8::1"},
        {"::1", "::1"},
        {"::", "::"},
        {"fe80::", "fe80::"},
        {"1:2:3:4:5:6:7:8", "1:2:3:4:5:6:7:8"},
        {"::ffff:192.0.2.1", "::ffff:192.0.2.1"},
        {"1.2.3.4/../admin?x=", nullptr},
        {"1.2.3.4 5.6.7.8", nullptr},
        {"1.2.3", nullptr},
        {"1.2.3.4.5", nullptr},
        {"256.1.1.1", nullptr},
        {"01.2.3.4", nullptr},
        {"1.2.3.-4", nullptr},
        {"1.2.3.4.", nullptr},
        {"", nullptr},
        {"1:2:3:4:5:6:7:8:9", nullptr},
        {"1::2::3", nullptr},
        {"1:2:3:4:5:6:7::8", nullptr},
        {":::", nullptr},
        {"1:", nullptr},
        {":1", nullptr},
        {"12345::", nullptr},
        {"fe80::1%eth0", nullptr},
        {"[::1]", nullptr},
        {"::1.2.3.4:5", nullptr},
        {"<html>1.2.3.4</html>", nullptr},
    };
    for (const Case& c : cases) {
        const auto got = TrimmedIpAddress(c.text);
        if (c.accepted == nullptr) {
            EXPECT_FALSE(got.has_value()) << c.text;
        } else {
            EXPECT_EQ(got, std::string(c.accepted)) << c.text;
        }
    }
    // Seven characters and a zero byte. Code that stopped at the zero would see a good address, so
    // the length has to be respected.
    EXPECT_FALSE(TrimmedIpAddress(std::string("1.2.3.4\0", 8)).has_value());
    // The result is sixteen bytes in network order: FF at 10 and 11, then 192, 0, 2 and 1 at 12 to
    // 15.
    const auto mapped = ParseIpv6("::ffff:192.0.2.1");
    ASSERT_TRUE(mapped.has_value());
    EXPECT_EQ((*mapped)[10], 0xFF);
    EXPECT_EQ((*mapped)[12], 192);
    EXPECT_EQ((*mapped)[15], 1);
    // The double colon fills in four zero groups, giving 1:2:0:0:0:0:7:8. At two bytes a group, 4
    // to 11 are zero, 7 ends at byte 13 and 8 at byte 15.
    const auto middle = ParseIpv6("1:2::7:8");
    ASSERT_TRUE(middle.has_value());
    EXPECT_EQ((*middle)[1], 1);
    EXPECT_EQ((*middle)[4], 0);
    EXPECT_EQ((*middle)[11], 0);
    EXPECT_EQ((*middle)[13], 7);
    EXPECT_EQ((*middle)[15], 8);
}

TEST(ReportEndpointTest, OnlyHttpsOrThisMachine) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://collect.example/send_current_time", true},
        {"HTTPS://collect.example:8443/send_current_time", true},
        {"http://127.0.0.1:8080/send_current_time", true},
        {"http://127.5.6.7/send_current_time", true},
        {"http://localhost/send_current_time", true},
        {"http://[::1]:9000/send_current_time", true},
        {"http://collect.example/send_current_time", false},
        {"http://127.0.0.1.evil.example/send_current_time", false},
        {"http://127.0.0.1@evil.example/send_current_time", false},
        {"http://localhost.evil.example/", false},
        {"http://evil.example/?127.0.0.1", false},
        {"http://127.0.0.1\\@evil.example/", false},
        {"http://128.0.0.1/", false},
        {"http://[::2]/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///tmp/x", false},
        {"https://", false},
        {"collect.example/send_current_time", false},
        {"https://collect.example/send current time", false},
    };
    for (const Case& c : cases) {
        // Fresh for each case, because a reason left over from an earlier refusal would spoil the
        // check that accepted addresses give none.
        std::string why;
        EXPECT_EQ(IsAllowedReportEndpoint(c.url, why), c.allowed) << c.url;
        EXPECT_EQ(why.empty(), c.allowed) << c.url;
    }
}

TEST(FormEncoderTest, EveryValueStaysInsideItsField) {
    EXPECT_EQ(UrlEncode("abc-XYZ_0.9~"), "abc-XYZ_0.9~");
    // A space becomes %20 and not a plus sign, and a real plus becomes %2B, so the two cannot be
    // confused.
    EXPECT_EQ(UrlEncode("a b&c=d+e%f/?#\r\n"), "a%20b%26c%3Dd%2Be%25f%2F%3F%23%0D%0A");
    // Encoding goes byte by byte over UTF-8: each of these letters is two bytes, hence four
    // escapes.
    EXPECT_EQ(UrlEncode("Пк"), "%D0%9F%D0%BA");
    // Names are encoded as well as values, so the & in "b&c" cannot start a new field.
    EXPECT_EQ(EncodeForm({{"a", "1"}, {"b&c", "x=y"}, {"e", ""}}), "a=1&b%26c=x%3Dy&e=");

    // Filled by position, so these values must follow the order of the struct's fields. The body
    // below shows which value lands in which field.
    DefaultNamespace::PostData data{"id", "com.app", "0.5", "rewarded", "My PC", "None", "A&B"};
    EXPECT_EQ(DefaultNamespace::HttpsRevenueSender::FormBody(data),
              "idfa=id&bundle_id=com.app&revenue=0.5&ad_type=rewarded&device=My%20PC&"
              "countryCode=None&network=A%26B");
}

TEST(LogTextTest, ControlCharactersBecomeEscapes) {
    EXPECT_EQ(Printable("ok\r\nFAKE LINE\t\x1b[31m\x7f"), "ok\\r\\nFAKE LINE\\t\\x1b[31m\\x7f");
    // The length of 3 keeps the zero byte and the b after it in the string.
    EXPECT_EQ(Printable(std::string("a\0b", 3)), "a\\x00b");
    // Bytes above 7F pass unchanged, so UTF-8 text stays readable in the log.
    EXPECT_EQ(Printable("Привет"), "Привет");
}

TEST(RevenueTextTest, ReadsBackAsTheSameValueWithAPoint) {
    EXPECT_EQ(RevenueText(0.0012), "0.0012");
    EXPECT_EQ(RevenueText(0.0001), "0.0001");
    EXPECT_EQ(RevenueText(0.00001), "0.00001");
    // The change to an exponent lies between this value and the one above, which is still written
    // out in full.
    EXPECT_EQ(RevenueText(0.000001), "1e-06");
    EXPECT_EQ(RevenueText(1.0), "1");
    EXPECT_EQ(RevenueText(1234567.25), "1234567.25");
    // Includes the hard ends of the range: 5e-324 is the smallest positive double and
    // 1.7976931348623157e308 the largest, while 0.1 + 0.2 needs 17 digits to read back exactly.
    for (const double value : {0.0012, 1e-7, 0.1 + 0.2, 123.456, 5e-324, 1.7976931348623157e308}) {
        const std::string text = RevenueText(value);
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    }
}

// The program's own locale (which streams follow) with a decimal comma; always at hand.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // One character with the value three, not the digit 3: it asks for groups of three digits.
    std::string do_grouping() const override { return "\3"; }
};

TEST(RevenueTextTest, ACommaInTheProgramsLocaleStillGetsAPoint) {
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // Made after the global locale is set, because a stream takes its locale when it is
    // constructed.
    std::ostringstream probe;
    probe << 1234.5;
    const std::string text = RevenueText(0.0012);
    const std::string large = RevenueText(1234.5);
    // Restored before the first check: a failed ASSERT leaves the function and would pass the
    // comma on to later tests.
    std::locale::global(previous);
    ASSERT_EQ(probe.str(), "1.234,5");  // the locale is in force
    EXPECT_EQ(text, "0.0012");
    EXPECT_EQ(large, "1234.5");
}

TEST(RevenueTextTest, ADecimalCommaLocaleStillGetsAPoint) {
    // Copied into a string, because a later setlocale call may overwrite the text this pointer
    // refers to.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const char* comma = nullptr;
    for (const char* name :
         {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE", "fr_FR", "ru_RU"}) {
        // A failed call returns null and leaves the locale alone, so the loop stops at the first
        // installed name, and skipping below needs no restore.
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            comma = name;
            break;
        }
    }
    if (comma == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    const std::string text = RevenueText(0.0012);
    // The amount is already text at this point, so the comma must be kept out by RevenueText, and
    // the form must carry it unchanged.
    const std::string body = DefaultNamespace::HttpsRevenueSender::FormBody(
        {"id", "b", text, "rewarded", "d", "None", "n"});
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(text, "0.0012") << comma;
    EXPECT_NE(body.find("revenue=0.0012&"), std::string::npos);
}

}  // namespace
