#include "platform/base/Paths.h"
#include "sharekit/RVNetworkManager.h"
#include "sharekit/Reply.h"
#include "sharekit/ShareFixture.h"
#include "sharekit/networks/RVKKaiXinSharer.h"
#include "sharekit/networks/RVKSinaSharer.h"
#include "support/Movies.h"
#include "support/Paths.h"
#include "support/Waiting.h"
#include "support/share/KaixinAlbums.h"

#include <QFile>
#include <QImage>

using namespace sharekit;

namespace {

using Uploads = ShareFixture;
using Listings = ShareFixture;

TEST_F(Uploads, APausedVideoIsResumedAndReassemblesToTheFile) {
    const QString path = video();
    standIn.script("youtube/upload/session", {.fault = "stall", .after = 1000, .times = 1});
    standIn.script("gupload/upload_slice", {.fault = "stall", .after = 1000, .skip = 1, .times = 1});
    int stalls = 0;
    for (const SharerType network : {SharerType::YouTube, SharerType::Youku}) {
        const Task task = begin(logIn(network), Method::UploadVideo, {{"file", path}});
        ++stalls;
        runUntil([&] { return standIn.stalled() == stalls; });
        task->pause();
        service.doTask();
        ASSERT_EQ(task->status(), TaskStatus::Resuming);
        service.doTask();
        ASSERT_TRUE(test::waitUntil([&] { return test::hasEnded(*task); }));
        ASSERT_EQ(task->status(), TaskStatus::Finished);
        EXPECT_TRUE(base::readFile(standIn.uploads().at(stalls - 1).file) == base::readFile(path));
    }
    EXPECT_EQ(standIn.requests("session").back()["headers"].toMap()["content-range"], "bytes 1000-699999/700000");
    EXPECT_EQ(standIn.requests("upload_slice").size(), 4u);
}

TEST_F(Uploads, AResumeNeverContinuesTheSessionOfAnEarlierVideo) {
    for (const SharerType network : {SharerType::YouTube, SharerType::Youku}) {
        const Sharer sharer = logIn(network);
        run(sharer, Method::UploadVideo, {{"file", video(10)}});
        const Task task = begin(sharer, Method::UploadVideo, {{"file", video(10)}});
        task->pause();
        task->resume();
        service.doTask();
        EXPECT_EQ(task->status(), TaskStatus::Failed);
        EXPECT_EQ(task->errorCode(), kFailure);
    }
}

TEST_F(Uploads, YoukuSendsASliceAgainTenTimesInEachUpload) {
    const Sharer youku = logIn(SharerType::Youku);
    for (const auto& [failures, status] : {std::pair{11, TaskStatus::Failed}, std::pair{10, TaskStatus::Finished}}) {
        standIn.script("upload_slice",
                       {.body = R"({"slice_task_id": 0, "length": 0, "finished": false})", .times = failures});
        EXPECT_EQ(run(youku, Method::UploadVideo, {{"file", video(10)}})->status(), status);
    }
}

TEST_F(Uploads, CancellingWithdrawsWhatAnActionWaitsFor) {
    const Task digesting = begin(logIn(SharerType::Youku), Method::UploadVideo, {{"file", video()}});
    clock.advance(1.9);
    digesting->sharer()->executeAction(digesting->actions().front());
    digesting->cancel();

    const Task waiting = begin(logIn(SharerType::Facebook), Method::UploadPhoto, {{"source", photo()}});
    const QDateTime before = waiting->sharer()->lastUpload();
    runUntil([&] { return waiting->sharer()->lastUpload() != before; });
    waiting->cancel();

    clock.advance(60);
    test::settle();
    run(waiting->sharer(), Method::Albums);
    EXPECT_TRUE(standIn.requests("uploads/create").empty());
    EXPECT_TRUE(standIn.requests("api/photo").empty());
}

TEST_F(Uploads, MediaThatCannotBeSentFailsBeforeAnyRequest) {
    const Sharer flickr = logIn(SharerType::Flickr);
    const QString huge = video(0);
    QFile::resize(huge, flickr->videoBytesSizeLimited());
    EXPECT_TRUE(flickr->videoLimit(huge));
    QFile::resize(huge, flickr->videoBytesSizeLimited() + 1);
    EXPECT_EQ(run(flickr, Method::UploadVideo, {{"videoFile", huge}})->errorCode(), kVideoOverLimit);
    EXPECT_EQ(run(flickr, Method::UploadPhoto, {{"imageFile", video(10)}})->status(), TaskStatus::Failed);
    EXPECT_TRUE(standIn.requests("upload").empty());

    standIn.script("api/me",
                   {.body = R"({"id": 1, "name": "A", "video_upload_limits": {"length": 1, "size": 4294967296}})"});
    const Sharer facebook = logIn(SharerType::Facebook);
    EXPECT_TRUE(facebook->videoLimit(test::makeMovie(test::scratchPath("a.mov"), {.seconds = 1.8, .sound = false})));
    EXPECT_FALSE(facebook->videoLimit(test::makeMovie(test::scratchPath("b.mov"), {.seconds = 2.1, .sound = false})));
}

TEST_F(Uploads, NamesAndPlacesReachTheNetworkUnharmed) {
    const Task task = run(logIn(SharerType::Kanbox), Method::UploadPhoto,
                          {{"imageFile", photo()}, {"folder", "/My 照片"}, {"fileName", "a/b #1?.jpg"}});
    const Sharer flickr = logIn(SharerType::Flickr);
    run(flickr, Method::UploadPhoto, {{"imageFile", photo()}});
    run(flickr, Method::UploadPhoto, {{"imageFile", photo()}, {"title", "\"\r\n\r\nx"}});
    run(logIn(SharerType::RenRen), Method::UploadPhoto, {{"upload", photo()}});
    run(logIn(SharerType::Facebook), Method::UploadPhoto, {{"source", photo()}, {"albumID", "72"}});

    const auto uploads = standIn.uploads();
    ASSERT_EQ(uploads.size(), 5u);
    EXPECT_EQ(task->folder(), "/My 照片");
    EXPECT_EQ(uploads[0].fields["storedIn"], "/My 照片");
    EXPECT_EQ(uploads[0].fields["storedAs"], "a/b #1?.jpg");
    EXPECT_EQ(uploads[1].fileName.trimmed(), "");
    EXPECT_EQ(uploads[2].size, uploads[1].size);
    EXPECT_EQ(uploads[3].fileName + ' ' + uploads[3].contentType, "upload.jpg image/jpg");
    EXPECT_EQ(uploads[4].fields["storedIn"], "72");
}

TEST_F(Uploads, PhotosAreReducedToSuitTheConnection) {
    const Sharer twitter = logIn(SharerType::Twitter);
    auto& connection = RVNetworkManager::manager();
    ASSERT_TRUE(test::waitUntil([&] { return connection.currentNetworkStatus() == net::NetworkStatus::WiFi; }));
    run(twitter, Method::UploadPhoto, {{"media[]", test::photographPath()}});
    connection.reachabilityChanged(net::NetworkStatus::MobileData);
    run(twitter, Method::UploadPhoto, {{"media[]", test::photographPath()}});
    EXPECT_EQ(QImage(standIn.uploads().at(0).file, "JPEG").size(), QSize(1440, 1080));
    EXPECT_EQ(QImage(standIn.uploads().at(1).file, "JPEG").size(), QSize(720, 540));
}

TEST_F(Uploads, OneWithoutALinkDoesNotReportThePreviousOne) {
    const Sharer sina = logIn(SharerType::Sina);
    EXPECT_EQ(run(sina, Method::UploadPhoto, {{"pic", photo()}})->imageURL(), "");
    standIn.script("shorten", {.body = R"({"urls": []})"});
    const Task task = run(sina, Method::UploadPhoto, {{"pic", photo()}});
    EXPECT_EQ(task->shortImageURL(), "");
    EXPECT_EQ(task->imageURL(), "https://sina.example/2");

    const Sharer tumblr = logIn(SharerType::Tumblr);
    const QVariantMap post{{"type", "photo"}, {"data", photo()}};
    EXPECT_NE(run(tumblr, Method::UploadPhoto, post)->imageURL(), "");
    standIn.script("/post", {.body = R"({"meta": {"msg": "Created"}})"});
    const Task linkless = run(tumblr, Method::UploadPhoto, post);
    EXPECT_EQ(linkless->status(), TaskStatus::Finished);
    EXPECT_EQ(linkless->imageURL(), "");
}

TEST_F(Uploads, WithoutAChosenAlbumTheFirstIsChosenIfThereIsOne) {
    const struct {
        SharerType network;
        const char *fileKey, *idKey, *listPath, *emptyList;
        int skip;
    } cases[] = {
        {SharerType::QQZone, "picture", "albumid", "list_album", R"({"albumnum": 0, "album": []})", 0},
        {SharerType::RenRen, "upload", "aid", "restserver", "[]", 1},
        {SharerType::Facebook, "source", "id", "me/albums", R"({"data": []})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileKey);
        const Sharer sharer = logIn(c.network);
        const QVariantMap& settings = sharer->featureSettingsDict();
        sharer->setNeedRefreshAblum(true);
        standIn.script(c.listPath, {.body = c.emptyList, .skip = c.skip, .times = 1});
        EXPECT_EQ(run(sharer, Method::UploadPhoto, {{c.fileKey, photo()}})->status(), TaskStatus::Finished);
        EXPECT_EQ(settings.keys(), QStringList{"AlbumsArray"});

        EXPECT_NE(run(sharer, Method::UploadPhoto, {{c.fileKey, photo()}})->imageURL(), "");
        EXPECT_EQ(settings["Album"], "旅行");
        EXPECT_EQ(settings[c.idKey], "71");
        EXPECT_EQ(settings["AlbumsArray"].toList().size(), 2);
    }
}

TEST_F(Uploads, KaixinCreatesOneAlbumForASeries) {
    const auto kaixin = std::static_pointer_cast<RVKKaiXinSharer>(logIn(SharerType::Kaixin));
    kaixin->setNeedRefreshAblum(true);
    run(kaixin, Method::UploadPhoto, {{"pic", photo()}});
    run(kaixin, Method::UploadPhoto, {{"pic", photo()}});
    EXPECT_EQ(kaixin->featureSettingsDict()["Album"], "Glimmora");
    EXPECT_EQ(kaixin->featureSettingsDict()["AlbumsArray"].toList().size(), 3);
    kaixin->setAlbumID({});
    run(kaixin, Method::UploadPhoto, {{"pic", photo()}});

    QStringList albums;
    for (const auto& upload : standIn.uploads())
        albums.append(upload.fields["albumid"].toString());
    EXPECT_EQ(albums, (QStringList{"73", "73", "74"}));
}

TEST_F(Listings, KaixinStoresNoneOfTheNetworksOwnAlbums) {
    const Sharer kaixin = logIn(SharerType::Kaixin);
    for (const auto& list : test::kaixinAlbumLists()) {
        SCOPED_TRACE(list.records);
        // The network sends the list bare or under "data".
        for (const QString& body : {QString(list.records), QString(R"({"data": %1})").arg(list.records)}) {
            kaixin->featureSettingsDict().clear();
            kaixin->setNeedRefreshAblum(true);
            static_cast<RVKKaiXinSharer&>(*kaixin).setAlbumID({});
            standIn.script("album/show", {.body = body, .times = 1});
            EXPECT_EQ(run(kaixin, Method::UploadPhoto, {{"pic", photo()}})->status(), TaskStatus::Finished);
            QStringList stored;
            for (const QVariant& album : kaixin->featureSettingsDict()["AlbumsArray"].toList())
                stored << Record(album).string("albumid");
            EXPECT_EQ(stored, list.ids);
        }
    }
}

TEST_F(Listings, FriendsEndWithWhatWasCollectedWhenPagingGoesWrong) {
    const struct {
        SharerType network;
        const char *path, *laterPages;
        int count;
    } cases[] = {
        {SharerType::Sina, "friends.json", R"({"error_code": 10023})", 200},
        {SharerType::Sina, "friends.json", R"({"total_number": 250, "next_cursor": 200})", 200},
        {SharerType::Tencent, "idollist", R"({"errcode": 4})", 200},
        {SharerType::Tencent, "idollist", R"({"errcode": 0, "data": {"hasnext": 0, "nextstartpos": 200}})", 200},
        {SharerType::Twitter, "lookup", R"({"errors": [{"code": 88}]})", 100},
    };
    for (const auto& c : cases) {
        standIn.script(c.path, {.body = c.laterPages, .skip = 1});
        EXPECT_EQ(run(logIn(c.network), Method::Friends)->responseData()["friendsList"].toList().size(), c.count)
            << c.laterPages;
        standIn.forgetScripts();
    }
}

TEST_F(Listings, EmoticonsAreFetchedByRange) {
    RVKSinaSharer sina;
    standIn.script("smile", {.body = "picture"});
    const QVariant smile = QVariantMap{{"url", standIn.origin() + "/smile"}};
    sina.emoticons().saveEmotionsToPlist({{"emotions", QVariantList{smile, smile, QVariantMap()}}});

    sina.executeAction({"getEmotions", {{"start", 1}, {"end", 3}}});
    EXPECT_EQ(sina.status(), RVKSharer::Status::Failed);
    sina.executeAction({"getEmotions", {{"start", 1}, {"end", 2}}});
    runUntil([&] { return sina.status() == RVKSharer::Status::Finished; });
    EXPECT_EQ(base::readFile(base::libraryPath("ShareKit/Sina/Emotions/1.png")), "picture");
    EXPECT_FALSE(base::fileExists(base::libraryPath("ShareKit/Sina/Emotions/0.png")));
}

}  // namespace
