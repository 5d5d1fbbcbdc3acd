/*
 * Checks the text helpers by giving each one short literals and comparing what comes back exactly.
 * The tests share no state and run in any order. Malformed input is tried as well, and there a
 * parser has to return nothing rather than a partial result.
 */
#include <gmock/gmock.h>

#include "platform/text/JsonNode.h"
#include "platform/text/Md5.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/text/Url.h"
#include "platform/text/XmlNode.h"

namespace {

TEST(Json, QuotedAndBareValuesReadAlikeAndMissingOnesAreEmpty) {
    const JsonNode root =
        *JsonNode::Parse(R"({"n":[6,"6",6.9],"b":[true,"True","no"],"f":[false,"FALSE","",null],"big":1e30})");
    // The fraction is dropped, not rounded: 6.9 reads as 6.
    for (const JsonNode& six : root["n"]) EXPECT_EQ(six.AsInt(), 6);
    for (const JsonNode& yes : root["b"]) EXPECT_TRUE(yes.AsBool());
    for (const JsonNode& no : root["f"]) EXPECT_FALSE(no.AsBool());
    // 1e30 does not fit an int and reads as 0.
    EXPECT_EQ(root["big"].AsInt(), 0);
    // A missing member is a null node that can be indexed again, so a chain of lookups needs no
    // checks between.
    EXPECT_TRUE(root["absent"]["deeper"][3].IsNull());
    EXPECT_TRUE(root["n"][-1].IsNull());
    EXPECT_FALSE(root.Has("absent"));
}

TEST(Json, WritesBackWhatItReadInOrder) {
    // 1.50 has to keep its last zero, which a trip through a double would lose, and "z" has to
    // stay ahead of "a".
    const std::string text = R"({"z":1.50,"a":{"":[[],{},null]},"quote":"\"é\n","m":-3})";
    EXPECT_EQ(JsonNode::Parse(text)->ToString(), text);
    // Setting "a" again replaces its value but keeps its place ahead of "b".
    EXPECT_EQ(JsonNode().Set("a", 1).Set("b", "x").Set("a", 0.1f).ToString(), R"({"a":0.1,"b":"x"})");
}

TEST(Json, ReportsWhatIsNotJson) {
    // Well formed, so only its depth can have it refused; a parser that recursed without a limit
    // would run out of stack here.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : std::vector<std::string>{"", "<html>", R"({"a":1)", "{} {}", deep}) {
        std::string error;
        EXPECT_FALSE(JsonNode::Parse(text, &error)) << text.substr(0, 20);
        EXPECT_NE(error, "");
    }
}

TEST(Xml, FindsElementsAtAnyDepthAndRefusesMalformedText) {
    const XmlNode document = *XmlNode::Parse(R"(<ads><box><ad id="a&amp;b"/></box><ad/></ads>)");
    const auto ads = document.Descendants("ad");
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_EQ(ads[0]->Attribute("id"), "a&b");
    EXPECT_EQ(ads[1]->Attribute("id"), "");

    std::string deep;
    for (const char* tag : {"<a>", "</a>"}) {
        for (int i = 0; i < 100'000; ++i) deep += tag;
    }
    for (const std::string& text : std::vector<std::string>{"", "<a><b></a>", deep}) EXPECT_FALSE(XmlNode::Parse(text));
}

TEST(Numbers, AreWrittenInTheBritishManner) {
    EXPECT_EQ(Numbers::Grouped(999), "999");
    EXPECT_EQ(Numbers::Grouped(-123456), "-123,456");
    // A half rounds away from zero; rounding to even would give 1,234,566.
    EXPECT_EQ(Numbers::Grouped(1234566.5), "1,234,567");
    EXPECT_EQ(Numbers::Grouped(1024, 2), "1,024.00");
    // What rounds to zero loses its sign, so no "-0.00" appears.
    EXPECT_EQ(Numbers::Fixed(-0.001, 2), "0.00");
    EXPECT_EQ(Numbers::Shortest(0.1f), "0.1");
    EXPECT_EQ(Numbers::Shortest(12.f), "12");
}

TEST(Numbers, AreReadOnlyFromTextThatIsWhollyOne) {
    EXPECT_EQ(Numbers::ParseInt(" +12 "), 12);
    EXPECT_EQ(Numbers::ParseFloat("-1.5e1"), -15);
    // The last is one above the largest 32-bit int.
    for (const char* text : {"", "12x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(Numbers::ParseInt(text)) << text;
    for (const char* text : {"1,5", "nan", "inf", "1e60"}) EXPECT_FALSE(Numbers::ParseFloat(text)) << text;
}

TEST(Strings, Utf8SurvivesARoundTripAndBadBytesAreReplaced) {
    EXPECT_EQ(Strings::DecodeUtf8("aé€😀"), U"aé€😀");
    EXPECT_EQ(Strings::EncodeUtf8(U"aé€😀"), "aé€😀");
    // An overlong slash, a stray continuation byte and a character cut short each become one
    // replacement mark.
    EXPECT_EQ(Strings::DecodeUtf8("\xc0\xaf/\x80/\xe2\x82"), U"\uFFFD/\uFFFD/\uFFFD");
}

TEST(Url, EscapesValuesWhollyAndAddressesOnlyWhereItMust) {
    EXPECT_EQ(Url::EncodeForm({{"name", "é &=+"}, {"b", ""}}), "name=%C3%A9%20%26%3D%2B&b=");
    EXPECT_EQ(Url::EscapeAddress("http://h/a b?x=1&y=é"), "http://h/a%20b?x=1&y=%C3%A9");
    EXPECT_TRUE(Url::IsWebAddress("HTTPS://host:1/p"));
    for (const char* text : {"", "/p", "ftp://host", "http://", "http:///p", "x?u=http://host"}) {
        EXPECT_FALSE(Url::IsWebAddress(text)) << text;
    }
}

TEST(Md5, MatchesTheStandardsVectors) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    // With their padding, these 62 bytes fill two 64-byte blocks; the empty text takes one.
    EXPECT_EQ(Md5Hex("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "d174ab98d277d9f5a5611c2c9f419d9f");
}

}  // namespace
