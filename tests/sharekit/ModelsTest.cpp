#include "platform/base/Pinyin.h"
#include "sharekit/models/RVKTopic.h"
#include "sharekit/models/RVKUser.h"

#include <gtest/gtest.h>

using enum sharekit::ModelNetwork;
using enum RVKUser::Gender;

TEST(Friends, EachNetworkHasItsOwnRecord) {
    const QVariantMap record{{"name", "N"},   {"screen_name", "S"}, {"nick", "K"},   {"idstr", "1"},
                             {"id_str", "2"}, {"openid", "3"},      {"uid", 4},      {"profile_image_url", "P"},
                             {"head", "H"},   {"logo50", "L"},      {"remark", "R"}, {"sex", 2},
                             {"gender", "m"}};
    const std::tuple<sharekit::ModelNetwork, QString, RVKUser::Gender> cases[] = {
        {Sina, "1 N S P R", Male},     {Twitter, "2 S N P ", Unknown}, {Tencent, "3 N K H/50 ", Female},
        {Kaixin, "4 N N L ", Unknown}, {Other, "    ", Unknown},
    };
    for (const auto& [network, fields, gender] : cases) {
        const RVKUser user(network, record);
        EXPECT_EQ(
            (QStringList{user.userId, user.name, user.screenName, user.profileImageURL, user.remarkName}.join(' ')),
            fields);
        EXPECT_EQ(user.gender, gender);
    }
    EXPECT_EQ(RVKUser(Kaixin, {}).gender, Male);
    EXPECT_EQ(RVKUser(Tencent, {{"head", ""}}).profileImageURL, "");
}

TEST(Friends, OnlyTheArchiveKeepsTheRemark) {
    const RVKUser user(Sina, {{"name", "n"}, {"idstr", "1"}, {"remark", "老王"}, {"gender", "f"}});
    const RVKUser archived = RVKUser::fromArchive(base::Archive::fromData(user.archive().toData()).value());
    const RVKUser recent = RVKUser::fromDictionary(user.dictionaryValue());
    const QVariantMap plain{{"type", 1}, {"gender", 2}, {"name", "n"}, {"userId", "1"}};
    EXPECT_EQ(archived.dictionaryValue(), plain);
    EXPECT_EQ(recent.dictionaryValue(), plain);
    EXPECT_EQ(archived.remarkNamePinyin(), "LAOWANG");
    EXPECT_EQ(recent.remarkNamePinyin(), "");
}

TEST(Friends, SortAndFileByPinyin) {
    const auto named = [](const char* name, const char* remark = "") {
        return RVKUser(Sina, {{"screen_name", name}, {"remark", remark}});
    };
    EXPECT_EQ(named("张伟 Chloé 2").namePinyin(), "ZHANGWEI CHLOE 2");
    EXPECT_GT(userNamePinyinCompare(named("zoe"), named("amy", "b")), 0);
    EXPECT_LT(userNamePinyinCompare(named("李娜"), named("Mia")), 0);
    EXPECT_EQ(userNamePinyinCompare(named("amyb"), named("Amy", "b")), 0);
    EXPECT_LT(userNamePinyinCompare({}, named("a")), 0);
    for (const auto& [name, letter] : {std::pair{"王", 'W'}, {"42", '#'}, {"😀", '#'}, {"", '#'}})
        EXPECT_EQ(base::pinyinSectionLetter(base::pinyin(name)), letter) << name;
}

TEST(Topics, WearTheHashMarksOfTheirNetwork) {
    EXPECT_EQ(RVKTopic(Twitter, {{"name", "#abc"}}).topicValue(), "#abc ");
    EXPECT_EQ(RVKTopic(Sina, {{"name", "abc"}}).topicValue(), "#abc#");
    EXPECT_EQ(RVKTopic(Kaixin, {{"name", "abc"}}).topicValue(), "");
    EXPECT_EQ(RVKTopic::fromDictionary({{"name", "abc"}}).topicValue(), "#abc#");

    RVKTopic topic(Kaixin, {{"title", "旅行"}});
    topic.isChecked = true;
    const RVKTopic archived = RVKTopic::fromArchive(base::Archive::fromData(topic.archive().toData()).value());
    EXPECT_EQ(archived.dictionaryValue(), (QVariantMap{{"type", 4}, {"name", "旅行"}}));
    EXPECT_TRUE(archived.isChecked);
}
