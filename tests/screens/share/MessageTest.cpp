#include "screens/share/composer/Message.h"

#include "screens/share/composer/SendChecks.h"
#include "sharekit/RVKSharer.h"
#include "sharekit/networks/Networks.h"
#include "support/SettingsFiles.h"

namespace {

using share::Message;
using enum sharekit::SharerType;

std::vector<RVKUser> friends(const QStringList& names) {
    std::vector<RVKUser> users(names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        users[i].name = names[i];
    return users;
}

const std::vector kTopic{RVKTopic(sharekit::ModelNetwork::Sina, {{"name", "t"}})};
const share::Position kPlace{31.25, -121.5, "1 Main St"};

QString letters(int count) {
    return QString(count, 'x');
}

QVariantMap paramsOf(sharekit::SharerType network, const Message& message) {
    return share::paramsForShare(*sharekit::makeSharer(network), message);
}

TEST(Message, ItsPiecesAreJoinedAndCutByPriority) {
    const struct {
        sharekit::SharerType network;
        Message message;
        QString expected;
    } cases[] = {
        {Sina, {}, ""},
        {Sina, {"hello", friends({"a", "b"}), kTopic, true}, "hello @a @b  #t#  #Glimmora#"},
        {Twitter, {letters(120), {}, kTopic, true}, letters(105) + " #Glimmora "},
        {Sina, {letters(139), {}, kTopic}, letters(139)},
        {Sina, {letters(140)}, letters(138)},
        {Sina, {letters(137) + "😀x"}, letters(137)},
        {Sina, {"dropped", friends({letters(200)}), kTopic, true}, '@' + letters(127) + " #Glimmora#"},
        {Tencent, {letters(135), {}, kTopic}, letters(135) + " #t"},
        {Flickr, {letters(5000)}, letters(5000)},
    };
    for (const auto& [network, message, expected] : cases)
        EXPECT_EQ(share::finalShareStringForSharer(network, message), expected);
}

TEST(Message, CaptionsStandInOrGoInFrontWithinTheLimit) {
    EXPECT_EQ(paramsOf(Sina, {})["status"], "分享图片");
    EXPECT_EQ(paramsOf(Sina, {.hasBrandTopic = true})["status"], "分享图片 #Glimmora#");
    EXPECT_EQ(paramsOf(Tencent, {.hasBrandTopic = true})["content"], "#Glimmora#");
    EXPECT_EQ(paramsOf(Tencent, {.text = "hi", .itemCount = 2})["content"], "分享照片 hi");
    EXPECT_EQ(paramsOf(Sina, {.text = "我分享图片", .itemCount = 2})["status"], "我分享图片");
    EXPECT_EQ(paramsOf(Sina, {.text = letters(139), .itemCount = 2})["status"], "分享图片 " + letters(133));
    EXPECT_EQ(paramsOf(RenRen, {.text = "hi", .itemCount = 2})["caption"], "hi");
    EXPECT_FALSE(paramsOf(YouTube, {}).contains("description"));
    EXPECT_EQ(paramsOf(Twitter, {}), (QVariantMap{{"status", ""}}));
}

TEST(Message, EachNetworkTakesTextAndPositionInItsOwnWay) {
    const Message message{.text = "hi", .position = kPlace};
    EXPECT_EQ(paramsOf(Tumblr, message)["caption"], "hi") << "no map service is set up";

    test::setServiceValue("map", "host", "map.example");
    const QString link = " My location https://map.example/maps?q=31.2500000000000,-121.5000000000000";
    const QString lon = "-121.500000";
    const QString lat = "31.250000";
    const std::map<sharekit::SharerType, QVariantMap> expected{
        {Flickr, {{"description", "hi"}, {"is_public", "0"}}},
        {Tumblr, {{"caption", "hi" + link}}},
        {Twitter, {{"status", "hi"}, {"long", lon}, {"lat", lat}}},
        {Facebook, {{"message", "hi" + link}}},
        {Kaixin, {{"title", "hi"}, {"location", "1 Main St"}}},
        {Kanbox, {}},
        {QQZone, {{"photodesc", "hi"}, {"mobile", "1"}, {"x", lon}, {"y", lat}}},
        {RenRen, {{"caption", "hi" + link}}},
        {Sina, {{"status", "hi"}, {"long", lon}, {"lat", lat}}},
        {Tencent, {{"content", "hi"}, {"longitude", lon}, {"latitude", lat}}},
        {Youku, {{"description", "hi"}, {"longitude", lon}, {"latitude", lat}, {"tags", "Glimmora"}}},
        {YouTube, {{"description", "hi"}}},
    };
    for (const auto& [network, params] : expected)
        EXPECT_EQ(paramsOf(network, message), params) << int(network);

    const QString fits = letters(255 - int(link.size()));
    EXPECT_EQ(paramsOf(RenRen, {.text = fits, .position = kPlace})["caption"], fits + link);
    EXPECT_EQ(paramsOf(RenRen, {.text = fits + 'x', .position = kPlace})["caption"], fits + 'x');
}

TEST(SendChecks, NameWhatStandsInTheWay) {
    const share::Accounts accounts{sharekit::makeSharer(Twitter), sharekit::makeSharer(Flickr),
                                   sharekit::makeSharer(Tumblr)};
    const share::UploadItems ofUnknownKind{std::make_shared<RVKUploadItem>()};
    EXPECT_EQ(share::refusalToSend(accounts, ofUnknownKind)->message, "Can't upload videos to Twitter,Tumblr .");
    EXPECT_EQ(share::refusalToSend(accounts, {})->message, "Please add a photo or a video first!");
    EXPECT_EQ(share::refusalToSend({}, ofUnknownKind)->message, "Please select a social site first!");
    EXPECT_FALSE(share::refusalToSend({accounts[1]}, ofUnknownKind));

    const auto youku = sharekit::makeSharer(Youku);
    EXPECT_EQ(share::refusalOfOptions({accounts[1], youku})->message, "YouKu video must have at least one label");
    youku->featureSettingsDict()["Tags"] = "sea";
    EXPECT_FALSE(share::refusalOfOptions({accounts[1], youku}));
}

}  // namespace
