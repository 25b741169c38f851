#include "common/StringTools.h"

#include <QRegularExpression>

namespace common {
namespace {

TEST(StringTools, BuildsAddresses) {
    EXPECT_EQ(generateURL("http://h/p", {{"q", "a b&*é~"}, {"n", 2}}), "http://h/p?n=2&q=a%20b%26%2A%C3%A9~");
    EXPECT_EQ(generateURL("http://h/p", {}), "http://h/p");
}

TEST(StringTools, FindsParametersByTheirWholeName) {
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"http://h/?error_code=21330", std::nullopt},
        {"http://h/?error_code=1&code=a%20b&x=2", "a b"},
        {"http://h/#code=abc", "abc"},
        {"code=abc#_=_", "abc"},
        {"code=&x=1", ""},
    };
    for (const auto& [url, value] : cases)
        EXPECT_EQ(getStringFromUrl(url, "code"), value) << qPrintable(url);
    EXPECT_EQ(getOpenidFromUrl(R"({"openid":")" + QString(32, 'F') + R"("})", "openid"), QString(32, 'F'));
}

TEST(StringTools, SignsAsThePublishedExampleDoes) {
    EXPECT_EQ(signClearText("what do ya want for nothing?", "Jefe"), "7/zfauXrL6LSdBbV8YTfnCWafHk=");
}

TEST(StringTools, RepairsMisreadText) {
    EXPECT_EQ(UTF8Change(QString::fromLatin1("晶映 ok")), "晶映 ok");
    EXPECT_EQ(UTF8Change("café"), std::nullopt);
}

TEST(StringTools, SearchPatternsTakeCharactersLiterally) {
    const QRegularExpression pattern(regularStringFromSearchString("a.("));
    EXPECT_TRUE(pattern.match("xa-.-(x").hasMatch());
    EXPECT_FALSE(pattern.match("ab(").hasMatch());
}

}  // namespace
}  // namespace common
