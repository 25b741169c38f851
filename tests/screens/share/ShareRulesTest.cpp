#include "platform/base/UserDefaults.h"
#include "screens/share/ShareLists.h"
#include "screens/share/accounts/AccountSettings.h"
#include "screens/share/accounts/LoginRedirect.h"
#include "screens/share/chooser/ChooserLayout.h"
#include "screens/share/handoffs/OtherApps.h"
#include "screens/share/targets/UploadOptions.h"
#include "screens/share/upload/UploadParams.h"
#include "sharekit/RVKSharer.h"
#include "sharekit/networks/Networks.h"
#include "support/share/KaixinAlbums.h"

#include <QJsonDocument>

#include <gmock/gmock.h>

namespace {

using enum sharekit::SharerType;
using sharekit::makeSharer;
using sharekit::SharerType;

QVariantMap json(const char* text) {
    return QJsonDocument::fromJson(text).toVariant().toMap();
}

TEST(ShareLists, AgreeWithWhatTheNetworksTake) {
    const share::Networks networks = share::addableNetworks();
    ASSERT_EQ(networks.size(), 12u);
    for (const auto& network : networks) {
        SCOPED_TRACE(network->className().toStdString());
        EXPECT_EQ(share::isPhotoSupported(*network), bool(network->features() & sharekit::kPhotos));
        EXPECT_EQ(share::isVideoSupported(*network), bool(network->features() & sharekit::kVideos));
        EXPECT_TRUE(image::Image::exists(network->iconName()));
    }
    EXPECT_EQ(share::defaultNetworks(false).front()->sharerType(), Facebook);

    base::UserDefaults::standard().setValue("AppleLanguages", QVariantList{"zh-Hans"});
    EXPECT_EQ(share::addableNetworks().front()->sharerType(), Sina);
    EXPECT_EQ(share::defaultNetworks(true).front()->sharerType(), Youku);
    // Traditional Chinese reads the English lists.
    base::UserDefaults::standard().setValue("AppleLanguages", QVariantList{"zh-Hant", "zh-Hans"});
    EXPECT_EQ(share::addableNetworks().front()->sharerType(), Facebook);
    EXPECT_EQ(share::defaultNetworks(false).front()->sharerType(), Facebook);
}

TEST(ShareLists, WhatIsNotAPhotoNeedsANetworkThatTakesVideos) {
    const share::UploadItems untyped{std::make_shared<RVKUploadItem>()};
    EXPECT_EQ(share::refusalOf(*makeSharer(Twitter), untyped), "Can't upload videos to Twitter.");
    EXPECT_EQ(share::refusalOf(*makeSharer(YouTube), untyped), "");
}

TEST(LoginRedirect, TellsLoginsFromRefusalsAndOtherPages) {
    using enum share::Navigation::Outcome;
    const struct {
        SharerType network;
        QString url;
        share::Navigation::Outcome outcome;
        QVariantMap data = {};
        bool linkClicked = true;
    } cases[] = {
        {Sina, "https://net/authorize?code=1", Passing},
        {Sina, "https://cb/?code=a%2Fb", Delivered, {{"code", "a/b"}}},
        {Sina, "https://cb/?error=access_denied&error_code=21330", Refused},
        {Twitter, "https://cb/?oauth_token=t&oauth_verifier=v", Delivered, {{"token", "t"}, {"verifier", "v"}}},
        {Twitter, "https://cb/?oauth_token=t&oauth_verifier=", Refused},
        {Facebook,
         "https://cb/#access_token=a&expires_in=9#_=_",
         Delivered,
         {{"access_token", "a"}, {"expires_in", "9"}}},
        {Kaixin, "https://cb/#access_token=a", Delivered, {{"access_token", "a"}}},
        {Tencent, "https://net/authorize?checkStatus=no", Refused},
        {Tencent, "https://net/authorize?checkStatus=no&checkType=verify", Passing},
        {Flickr, "https://site/", Refused},
        {Flickr, "https://site/", Passing, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        const share::Navigation navigation = share::judgeNavigation(
            {c.network, "https://cb/", "https://net/authorize", "https://site"}, c.url, c.linkClicked);
        EXPECT_EQ(navigation.outcome, c.outcome);
        EXPECT_EQ(navigation.data, c.data);
    }
    EXPECT_EQ(share::judgeNavigation({Sina, "", "", ""}, "https://net/authorize", false).outcome, Passing);
}

TEST(AccountSettings, ReadEachNetworksListAndChooseItsFirstEntry) {
    const struct {
        SharerType network;
        const char* reply;
        share::Options options;
    } cases[] = {
        {Facebook, R"({"data": [{"id": 10150146071791729, "name": "Trip"}]})", {{"10150146071791729", "Trip"}}},
        {Kaixin, R"({"data": [{"albumid": "7", "title": "A"}, {"albumid": "0", "title": "B"}]})", {{"7", "A"}}},
        {QQZone,
         R"({"album": [{"albumid": "x", "name": "\u00e5\u00ae\u00b6"}, {"albumid": "y", "name": "旅行"}]})",
         {{"x", "家"}, {"y", "旅行"}}},
        {RenRen, R"({"AlbumList": [{"aid": 5, "name": "Home"}]})", {{"5", "Home"}}},
        {Kanbox,
         R"({"contents": [{"fullPath": "/a.jpg"}, {"fullPath": "/Photos", "isFolder": true}]})",
         {{"/", "/"}, {"/Photos", "/Photos"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        const auto account = makeSharer(c.network);
        share::storeRecords(*account, share::recordsInReply(*account, json(c.reply)).value());
        EXPECT_EQ(share::albumOptions(*account), c.options);
        EXPECT_EQ(share::chosenAlbumIndex(*account), kNotFound);
        share::updateDefaultAlbumForShare(*account);
        EXPECT_EQ(share::chosenAlbumIndex(*account), 0);
    }
    EXPECT_FALSE(share::recordsInReply(*makeSharer(Facebook), json(R"({"error": 1})")));
}

TEST(AccountSettings, KaixinNeverOffersNorChoosesTheNetworksOwnAlbums) {
    const auto idsOf = [](const QVariantList& records) {
        QStringList ids;
        for (const QVariant& record : records)
            ids << record.toMap().value("albumid").toString();
        return ids;
    };
    for (const auto& list : test::kaixinAlbumLists()) {
        SCOPED_TRACE(list.records);
        const QVariantList records = QJsonDocument::fromJson(list.records).toVariant().toList();
        const auto replied = makeSharer(Kaixin);
        share::storeRecords(*replied, share::recordsInReply(*replied, {{"data", records}}).value());
        EXPECT_EQ(idsOf(replied->featureSettingsDict()[share::kAlbumsArray].toList()), list.ids);
        // As an earlier version may have stored it.
        const auto stored = makeSharer(Kaixin);
        share::storeRecords(*stored, records);

        for (const auto& account : {replied, stored}) {
            QStringList offered;
            for (const share::Option& option : share::albumOptions(*account))
                offered << option.key;
            EXPECT_EQ(offered, list.ids);
            share::updateDefaultAlbumForShare(*account);
            EXPECT_EQ(share::paramsForShare(*account).value("albumid").toString(), list.ids.value(0));
            EXPECT_EQ(account->needRefreshAblum(), list.ids.isEmpty());
        }
    }

    // A choice of one of them, made before they were left out, is no choice.
    const auto account = makeSharer(Kaixin);
    account->featureSettingsDict() = json(R"({"albumid": "0", "Album": "Diary", "AlbumsArray":
        [{"albumid": "0", "title": "Portraits"}, {"albumid": "0", "title": "Diary"}, {"albumid": "7", "title": "Trip"}]})");
    EXPECT_EQ(share::chosenAlbumIndex(*account), kNotFound);
    EXPECT_EQ(share::shownValue(*account, share::UploadOption::Album), "");
    EXPECT_FALSE(share::paramsForShare(*account).contains("albumid"));
    EXPECT_TRUE(account->needRefreshAblum());
    share::updateDefaultAlbumForShare(*account);
    EXPECT_EQ(share::chosenAlbumIndex(*account), 0);
    EXPECT_EQ(share::shownValue(*account, share::UploadOption::Album), "Trip");
}

TEST(UploadParams, FollowTheAccountsSettings) {
    const struct {
        SharerType network;
        const char* settings;
        const char* params;
        bool needsAlbum = false;
    } cases[] = {
        {Flickr, "{}", R"({"description": "", "is_public": "0"})"},
        {Flickr, R"({"Privacy": "My friends and family", "Title": "Trip"})",
         R"({"description": "", "title": "Trip", "is_public": "0", "is_friend": "1", "is_family": "1"})"},
        {Facebook, R"({"id": "12"})", R"({"message": "", "albumID": "12"})"},
        {Kaixin, R"({"SendFeed": "0", "albumid": ""})", R"({"title": "分享图片", "send_news": "0"})", true},
        {QQZone, R"({"Title": "Trip"})", R"({"title": "Trip.jpg", "photodesc": "分享照片", "mobile": "1"})", true},
        {Sina, R"({"Privacy": "Only Me"})", R"({"status": "分享图片"})"},
        {Youku, R"({"Privacy": "Publish to the Ones that I Followed Only", "Tags": ""})",
         R"({"public_type": "friend", "tags": "Glimmora"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        const auto account = makeSharer(c.network);
        account->featureSettingsDict() = json(c.settings);
        EXPECT_EQ(share::paramsForShare(*account), json(c.params));
        EXPECT_EQ(account->needRefreshAblum(), c.needsAlbum);
    }
}

TEST(OtherApps, PicturesAreBroughtIntoEachApplicationsRange) {
    EXPECT_EQ(share::sizeForInstagram({600, 800}), QSizeF(612, 816));
    EXPECT_EQ(share::sizeForInstagram({3000, 2000}), QSizeF(3000, 2000));
    EXPECT_EQ(share::sizeForWeChat({2048, 1536}), QSizeF(1024, 768));
    EXPECT_EQ(share::sizeForWeChat({3000, 4000}), QSizeF(768.75, 1025));
    EXPECT_EQ(share::sizeForWeChat({1000, 1025}), QSizeF(1000, 1025));
    EXPECT_EQ(share::sizeForWeChatThumbnail({200, 1000}), QSizeF(150, 750));
}

TEST(ChooserLayout, APageHoldsEightTargetsInPortraitAndTwelveInLandscape) {
    const share::ChooserLayout portrait({768, 1024}, true);
    EXPECT_EQ(portrait.pageCount(8), 1);
    EXPECT_EQ(portrait.pageCount(9), 2);
    EXPECT_EQ(portrait.originOfTarget(8), QPointF(788, 0));
    EXPECT_EQ(share::ChooserLayout({1024, 768}, true).pageCount(12), 1);
}

}  // namespace
