#include "sharekit/networks/Networks.h"

#include "platform/base/Paths.h"
#include "sharekit/ShareFixture.h"
#include "support/Movies.h"

#include <QFileInfo>
#include <QImage>

using namespace sharekit;

namespace {

const QString kText = "Sunset & 日落 100% <b> \"+=\"";

struct UploadCase {
    Method method;
    QString fileKey;
    QString textKey;
    QString link;  ///< "%1" is the number of the upload.
};

struct Listing {
    Method method;
    QString listPath;  ///< Where the task's response data holds a list, or just any value.
    int count = 0;
    QVariantMap params;
};

/// Every key by which some network tells of success, with `value` for its value.
QString replyWithAllKeysAs(const QString& value) {
    return QString(R"({"original_pic": %1, "large_url": %1, "src_big": %1, "src": %1, "id": %1, "albumid": %1,
        "errcode": %1, "upload_token": %1, "response": {"id": %1}, "entities": {"media": [{"url": %1}]},
        "total_number": %1, "albumnum": %1, "total": %1, "paging": {"total": %1}, "trends": 5, "error": 5})")
        .arg(value);
}

enum class Expiry { Never, NeedsLogin, Refreshes };

struct Network {
    SharerType type;
    const char* tokenFile;
    Expiry expiry;
    bool logoutRemovesAccount;
    /// Part of the address that decides an upload, an error that it may answer, and our code for that.
    QString uploadPath;
    QString errorReply;
    int errorCode;
    std::vector<UploadCase> uploads;
    std::vector<Listing> listings;
};

const std::vector<Network> kNetworks{
    {SharerType::Flickr,
     "Flickr/1001@N01",
     Expiry::Never,
     false,
     "services/upload",
     R"(<rsp stat="fail"><err code="98"/></rsp>)",
     kLoginExpired,
     {{Method::UploadPhoto, "imageFile", "description", "https://flickr.example/%1"},
      {Method::UploadVideo, "videoFile", "description", "https://flickr.example/%1"}},
     {{Method::Photos, "photos.photo", 1}}},
    {SharerType::Tumblr,
     "Tumblr/Ada",
     Expiry::Never,
     false,
     "/post",
     R"({"meta": {"status": 429, "msg": "Limit"}})",
     429,
     {{Method::UploadPhoto, "data", "caption", "http://Ada.tumblr.example/post/%1"}},
     {{Method::Photos, "response.posts", 1}}},
    {SharerType::Twitter,
     "Twitter/1001",
     Expiry::Never,
     false,
     "update_with_media",
     R"({"errors": [{"code": 187}]})",
     kDuplicateContent,
     {{Method::UploadPhoto, "media[]", "status", "https://twitter.example/%1"}},
     {{Method::Friends, "friendsList", 250}, {Method::Trends, "trends", 4}}},
    {SharerType::Facebook,
     "Facebook/1001",
     Expiry::NeedsLogin,
     false,
     "me/photos",
     R"({"error": {"code": 190}})",
     kLoginExpired,
     {{Method::UploadPhoto, "source", "message", "https://facebook.example/%1"},
      {Method::UploadVideo, "source", "message", "https://facebook.example/%1"}},
     {{Method::CreateAlbum, "id", 0, {{"name", kText}}}, {Method::Albums, "data", 3}, {Method::Photos, "data", 1}}},
    {SharerType::Kaixin,
     "Kaixin/1001",
     Expiry::Refreshes,
     false,
     "photo/upload",
     R"({"error_code": "4000214"})",
     kDuplicateContent,
     {{Method::UploadPhoto, "pic", "title", "https://kaixin.example/%1"}},
     {{Method::Trends, "TrendsList", 4},
      {Method::CreateAlbum, "albumid", 0, {{"title", kText}}},
      {Method::Albums, "data", 5},
      {Method::AlbumInfo, "data", 1}}},
    {SharerType::Kanbox,
     "Kanbox/ada@example.org",
     Expiry::Refreshes,
     false,
     "0/upload",
     "1 ",
     kNetworkRefusedB,
     {{Method::UploadPhoto, "imageFile", "folder", ""}, {Method::UploadVideo, "videoFile", "folder", ""}},
     {{Method::CreateFolder, "", 0, {{"path", kText}}}, {Method::Folders, "contents", 4}}},
    {SharerType::QQZone,
     "QQZone/0123456789ABCDEF0123456789ABCDEF",
     Expiry::NeedsLogin,
     true,
     "upload_pic",
     R"({"ret": 3801})",
     kAlbumMissing,
     {{Method::UploadPhoto, "picture", "photodesc", "https://qqzone.example/%1"}},
     {{Method::CreateAlbum, "albumid", 0, {{"albumname", kText}}},
      {Method::Albums, "album", 3},
      {Method::AlbumInfo, "photos", 1}}},
    {SharerType::RenRen,
     "RenRen/1001",
     Expiry::Refreshes,
     true,
     "restserver",
     R"({"error_code": 1})",
     kAlbumMissing,
     {{Method::UploadPhoto, "upload", "caption", "https://renren.example/%1"}},
     {{Method::Albums, "AlbumList", 2}, {Method::AlbumInfo, "PhotosList", 1}}},
    {SharerType::Sina,
     "Sina/1001",
     Expiry::NeedsLogin,
     false,
     "statuses/upload",
     R"({"error_code": 20019})",
     kDuplicateContent,
     {{Method::UploadPhoto, "pic", "status", "https://short.example/%1"}},
     {{Method::Friends, "friendsList", 250}, {Method::Trends, "trends.this week", 4}, {Method::Follow, "id"}}},
    {SharerType::Tencent,
     "TX/1001",
     Expiry::Refreshes,
     true,
     "add_pic",
     R"({"errcode": 80039, "imgurl": "x"})",
     kNoData,
     {{Method::UploadPhoto, "pic", "content", "https://tencent.example/%1/2000"}},
     {{Method::Friends, "friendsList", 250}, {Method::Trends, "data.info", 4}}},
    {SharerType::Youku,
     "YouKu/1001",
     Expiry::Refreshes,
     true,
     "uploads/create",
     R"({"error": {"code": 120010111}})",
     kDuplicateContent,
     {{Method::UploadVideo, "file", "title", "https://youku.example/%1"}},
     {}},
    {SharerType::YouTube,
     "YouTube/1001",
     Expiry::Refreshes,
     true,
     "session",
     "<errors>Error: not published</errors>",
     kNoError,
     {{Method::UploadVideo, "file", "title", "https://youtube.example/%1"}},
     {}},
};

class Networks : public ShareFixture, public testing::WithParamInterface<Network> {
protected:
    using ShareFixture::ShareFixture;

    const Network& network = GetParam();

    static QVariantMap paramsOf(const UploadCase& upload) {
        return {{upload.fileKey, upload.method == Method::UploadPhoto ? photo() : video()},
                {upload.textKey, kText},
                {"fileName", "my file #1?.x"},
                {"type", "photo"}};
    }

    Task upload(const Sharer& sharer) { return run(sharer, network.uploads[0].method, paramsOf(network.uploads[0])); }
    QString tokenPath() const { return base::libraryPath(QString("ShareInfo/%1.dat").arg(network.tokenFile)); }

    void checkUpload(const Sharer& sharer, const UploadCase& upload) {
        ProgressLog progress;
        const QVariantMap params = paramsOf(upload);
        const auto task = std::make_shared<RVKShareTask>(sharer, upload.method, params);
        task->setUploadProgressDelegate(&progress);
        task->start();
        runUntil([&] { return test::hasEnded(*task); });
        ASSERT_EQ(task->status(), TaskStatus::Finished) << task->errorCode();

        const auto uploads = standIn.uploads();
        ASSERT_FALSE(uploads.empty());
        EXPECT_EQ(task->imageURL() + task->shortImageURL(),
                  QString(upload.link).replace("%1", QString::number(uploads.size())));
        EXPECT_EQ(uploads.back().fields[upload.textKey], kText);
        if (upload.method == Method::UploadVideo) {
            EXPECT_TRUE(base::readFile(uploads.back().file) == base::readFile(params[upload.fileKey].toString()));
        } else {
            const QImage received(uploads.back().file, "JPEG");
            ASSERT_EQ(received.size().width() * 3, received.size().height() * 4);
            EXPECT_TRUE(test::looksLike(received.pixelColor(10, 10), Qt::red));
        }
        ASSERT_FALSE(progress.values.empty());
        EXPECT_TRUE(std::ranges::is_sorted(progress.values));
        EXPECT_EQ(progress.values.back(), 1);
    }
};

class NetworksOverTls : public Networks {
protected:
    NetworksOverTls() : Networks(test::StandIn::Transport::Tls) {}
};

TEST_P(NetworksOverTls, LogInUploadListAndLogOut) {
    logIn(network.type);
    EXPECT_EQ(QFile::permissions(tokenPath()) & 0x77, 0);
    EXPECT_EQ(QFile::permissions(QFileInfo(tokenPath()).path()) & 0x77, 0);
    reloadAccounts();
    ASSERT_EQ(service.sharers().size(), 1u);
    const Sharer sharer = service.sharers()[0];
    EXPECT_EQ(sharer->sharerType(), network.type);
    EXPECT_TRUE(sharer->userName().startsWith("Ada", Qt::CaseInsensitive));

    for (const UploadCase& upload : network.uploads)
        checkUpload(sharer, upload);
    for (const Listing& listing : network.listings) {
        SCOPED_TRACE(int(listing.method));
        const Task task = run(sharer, listing.method, listing.params);
        EXPECT_EQ(task->status(), TaskStatus::Finished);
        const Record response(task->responseData());
        EXPECT_EQ(response.has(listing.listPath), !listing.listPath.isEmpty());
        EXPECT_EQ(response.at(listing.listPath).toList().size(), listing.count);
    }

    ASSERT_TRUE(base::fileExists(tokenPath()));
    EXPECT_EQ(begin(sharer, Method::Logout)->status(), TaskStatus::Finished);
    EXPECT_FALSE(base::fileExists(tokenPath()));
    EXPECT_EQ(service.sharers().empty(), network.logoutRemovesAccount);
    EXPECT_EQ(upload(sharer)->errorCode(), kLoginExpired);
}

TEST_P(Networks, AnExpiredTokenIsRefreshedWhereItCanBe) {
    logIn(network.type);
    for (int round = 0; round < 2; ++round) {
        clock.advance(3601);
        reloadAccounts();
        const auto requests = standIn.requests().size();
        const Task task = upload(service.sharers().at(0));
        if (network.expiry == Expiry::NeedsLogin) {
            EXPECT_EQ(task->errorCode(), kLoginExpired);
            EXPECT_EQ(standIn.requests().size(), requests);
        } else {
            EXPECT_EQ(task->status(), TaskStatus::Finished) << task->errorCode();
        }
    }
    const auto refreshes = std::ranges::count_if(
        standIn.requests(), [](const QVariantMap& r) { return r["params"].toMap()["grant_type"] == "refresh_token"; });
    EXPECT_EQ(refreshes, network.expiry == Expiry::Refreshes ? 2 : 0);
}

TEST_P(Networks, ABadReplyFailsItsTaskAndTheQueueMovesOn) {
    const Sharer sharer = logIn(network.type);
    const auto failureAfter = [&](const test::StandIn::Script& script) {
        standIn.script(network.uploadPath, script);
        const Task task = upload(sharer);
        standIn.forgetScripts();
        EXPECT_EQ(task->status(), TaskStatus::Failed) << script.body.toString().toStdString();
        return task->errorCode();
    };

    EXPECT_EQ(failureAfter({.body = network.errorReply, .status = 403}), network.errorCode);
    EXPECT_EQ(failureAfter({.body = "", .status = 401}), kLoginExpired);
    EXPECT_EQ(failureAfter({.fault = "drop"}), kNetworkError);
    EXPECT_EQ(failureAfter({.body = "0123456789", .fault = "truncate"}), kNetworkError);
    for (const char* body : {"", "{\"id\": ", "[[1]]", "{}", R"({"errors": 5, "entities": {"media": "x"}})"})
        failureAfter({.body = body});
    for (const char* value : {"{}", "[1]", "false", "\"\""})
        failureAfter({.body = replyWithAllKeysAs(value)});
    EXPECT_EQ(upload(sharer)->status(), TaskStatus::Finished);

    for (const Listing& listing : network.listings) {
        for (const QString& body : QStringList{"", "<html>", replyWithAllKeysAs("{}"),
                                               R"({"error": {"code": 7}, "error_code": 7, "ret": 7, "errcode": 7})"}) {
            standIn.script("/", {.body = body, .times = 1});
            EXPECT_EQ(run(sharer, listing.method, listing.params)->status(),
                      listing.method == Method::Follow ? TaskStatus::Finished : TaskStatus::Failed)
                << int(listing.method) << ' ' << body.toStdString();
        }
    }
}

TEST_P(Networks, ALoginThatBreaksOffAtAnyRequestLeavesNoSession) {
    const Sharer sharer = makeSharer(network.type);
    logIn(network.type);
    const auto steps = standIn.requests();
    service.sharers().clear();

    for (const QVariantMap& step : steps) {
        if (step["headers"].toMap()["user-agent"].toString().startsWith("Python"))
            continue;  // the login page, which the popup loads
        for (const auto& [script, code] : {std::pair{test::StandIn::Script{.body = "[openid"}, kFailure},
                                           std::pair{test::StandIn::Script{.fault = "drop"}, kNetworkError}}) {
            standIn.script(step["path"].toString(), script);
            EXPECT_EQ(test::runLogin(standIn, sharer)->errorCode(), code) << step["path"].toString().toStdString();
            EXPECT_FALSE(sharer->oauth().isSessionValid());
            standIn.forgetScripts();
        }
    }
    EXPECT_TRUE(service.sharers().empty());
    EXPECT_EQ(test::runLogin(standIn, sharer)->status(), TaskStatus::Finished);
    EXPECT_EQ(service.sharers().size(), 1u);
}

std::string nameOf(const testing::TestParamInfo<Network>& info) {
    return QString(info.param.tokenFile).section('/', 0, 0).toStdString();
}

INSTANTIATE_TEST_SUITE_P(All, Networks, testing::ValuesIn(kNetworks), nameOf);
INSTANTIATE_TEST_SUITE_P(All, NetworksOverTls, testing::ValuesIn(kNetworks), nameOf);

}  // namespace
