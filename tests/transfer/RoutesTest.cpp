#include "ServerTest.h"
#include "platform/image/Codec.h"
#include "support/Exiftool.h"
#include "support/Movies.h"
#include "transfer/routes/Archive.h"

#include <QJsonArray>
#include <QJsonDocument>

using testing::AllOf;
using testing::HasSubstr;

namespace {

class Routes : public ServerTest {};

const QByteArray kNoSuchFile = "ERROR: not found package file";

TEST_F(Routes, ListTheLibrary) {
    EXPECT_EQ(curl("/listimage"), "[]");
    addFile("IMG_1.jpg");
    addFile("it's.MOV", 10, 65.7);
    addFile("a\"b.jpg");
    EXPECT_EQ(curl("/LISTIMAGE"), R"([{"name":"IMG_1.jpg", "id":0},{"name":"a\"b.jpg", "id":2}])");
    EXPECT_EQ(curl("/listvideo"), R"([{"name":"it\'s.MOV|01:05", "id":1}])");
    const QJsonArray info = QJsonDocument::fromJson(curl("/deviceinfo")).array();
    EXPECT_EQ(info[2]["photoNumbers"].toString(), "2");
    EXPECT_EQ(info[3]["videoNumbers"].toString(), "1");
}

TEST_F(Routes, ServeFilesThumbnailsAndDownloads) {
    const QByteArray bytes = addFile("a b,é.jpg", 600'000);
    const QString name = "a%20b,%C3%A9.jpg";
    EXPECT_TRUE(curl("/files/" + name + "/ignored") == bytes);
    EXPECT_EQ(curl("/previewImages/" + name), "thumbnail of a b,é.jpg");
    EXPECT_THAT(curl("/download/" + name, {"-D", "-", "-o", test::scratchPath("saved")}).toStdString(),
                AllOf(HasSubstr("Set-Cookie: fileDownload=true; path=/\r\n"),
                      HasSubstr(R"(Content-Disposition: attachment; filename="a b,é.jpg")")));
    EXPECT_TRUE(base::readFile(test::scratchPath("saved")) == bytes);
    EXPECT_TRUE(base::fileExists(library::mediaPath("a b,é.jpg")));

    EXPECT_EQ(curl("/download/none.jpg"), kNoSuchFile);
    for (const QString& target : QStringList{"/Files/" + name, "/files", "/files/", "/upload", "/player.swf",
                                             "/previewImages/none.jpg", "/Pack?files=" + name})
        EXPECT_EQ(statusOf(target), 404) << qPrintable(target);
}

TEST_F(Routes, NeverLeaveTheirFolders) {
    addFile("IMG_1.jpg");
    const QStringList secrets{base::documentsPath("secret"), base::temporaryPath("secret"),
                              base::temporaryPath("docroot2/secret")};
    for (const QString& path : secrets)
        base::writeFile(path, "secret");
    for (const char* target :
         {"/../secret", "//../docroot2/secret", "/%2e%2e/secret", "/files/../secret", "/files/..%2Fsecret",
          "/files/%2e%2e%5Csecret", "/files/..%252Fsecret", "/files/..%C0%AFsecret", "/download/..%2fsecret",
          "/files/IMG_1.jpg%00.png", "/download/IMG_1.jpg%0D%0AX:y", "/Pack?files=IMG_1.jpg&id=..%2Fx"})
        EXPECT_EQ(statusOf(target), 404) << target;
    EXPECT_EQ(curl("/Media.zip?id=/../secret"), kNoSuchFile);

    curl("/delete?files=..|../secret|..%2Fsecret|IMG_1.jpg%00|IMG_1.jpg%26x.jpg");
    curl("/files/..%2Fsecret", {"-d", "_method=delete"});
    curl("/upload", {"-F", "newfile=@" + secrets.first() + ";filename=../planted"});
    EXPECT_TRUE(std::ranges::all_of(secrets, base::fileExists));
    EXPECT_FALSE(base::fileExists(base::documentsPath("planted")));
    EXPECT_EQ(RVAPVInfo::allFileNames(), QStringList{"IMG_1.jpg"});
}

TEST_F(Routes, DeleteFilesWithTheirRecords) {
    for (const char* name : {"1.jpg", "2.jpg", "gone.jpg", "a|b.jpg", "kept.jpg"})
        addFile(name);
    QFile::remove(library::mediaPath("gone.jpg"));
    EXPECT_EQ(curl("/delete?files=1.jpg|2.jpg%7Cgone.jpg", {"-o", "/dev/null", "-w", "%{redirect_url}"}), url("/"));
    EXPECT_EQ(statusOf("/files/a%7Cb.jpg", {"-d", "_METHOD=Delete"}), 302);
    EXPECT_EQ(statusOf("/files", {"-d", "_method=delete"}), 404);
    EXPECT_EQ(RVAPVInfo::allFileNames(), QStringList{"kept.jpg"});
    EXPECT_EQ(QDir(library::mediaPath()).entryList(QDir::Files), QStringList{"kept.jpg"});

    served.reset();
    EXPECT_EQ(statusOf("/delete?files=kept.jpg"), 503);
    EXPECT_EQ(statusOf("/listimage"), 404);
}

TEST_F(Routes, ImportUploads) {
    const QByteArray older = addFile("taken.jpg");
    const QString movie = test::makeMovie(test::scratchPath("clip.mov"), {.seconds = 1});
    const QString photo = test::photographPath();
    const QString notes = test::scratchPath("notes.txt");
    base::writeFile(notes, "no picture");
    EXPECT_EQ(statusOf("/upload", {"-F", "note=text", "-F", "newfile=@" + photo + ";filename=view.jpg", "-F",
                                   "newfile=@" + movie + ";filename=taken.jpg", "-F", "newfile=@" + movie, "-F",
                                   "other=@" + movie + ";filename=other.mov", "-F", "newfile=@" + notes}),
              302);

    ASSERT_EQ(RVAPVInfo::allFileNames(), QStringList({"taken.jpg", "view.jpg", "clip.mov", "notes.txt"}));
    EXPECT_TRUE(curl("/files/view.jpg") == base::readFile(photo));
    EXPECT_TRUE(curl("/files/clip.mov") == base::readFile(movie));
    EXPECT_EQ(curl("/files/taken.jpg"), older);
    const auto records = RVAPVInfo::recordsWithType();
    EXPECT_EQ(records[1]->type(), RVAPVInfo::Type::Photo);
    EXPECT_EQ(records[1]->deminsions(), QSizeF(3264, 2448));
    EXPECT_EQ(records[2]->type(), RVAPVInfo::Type::Video);
    EXPECT_EQ(records[2]->deminsions(), QSizeF(160, 120));
    EXPECT_NEAR(records[2]->duration(), 1, 0.1);
    EXPECT_EQ(records[3]->type(), RVAPVInfo::Type::Photo);
    EXPECT_EQ(records[3]->deminsions(), QSizeF(0, 0));
    for (const auto& record : {records[1], records[2]}) {
        EXPECT_EQ(image::pixelSizeOfData(record->thumbnailData()), QSize(148, 148));
        EXPECT_EQ(test::validationWarningsOfData(record->thumbnailData()).toStdString(), "");
    }
    EXPECT_TRUE(test::waitUntil([] { return temporaryFiles().isEmpty(); }));
}

TEST_F(Routes, PackAnArchiveThatLastsUntilAllOfItIsFetched) {
    const QByteArray bytes = addFile("照片.jpg", 700'000);
    addFile("MOV_1.mov");
    EXPECT_EQ(curl("/Pack?id=7&files=%E7%85%A7%E7%89%87.jpg|MOV_1.mov|missing.jpg"), R"([{"packdone":"OK", "id":0}])");
    EXPECT_EQ(curl("/Media.zip?id=7", {"-r", "0-1"}), "PK");
    const QString archive = test::scratchPath("Media.zip");
    curl("/Media.zip?id=7", {"-o", archive});
    EXPECT_EQ(curl("/Media.zip?id=7"), kNoSuchFile);

    const QString folder = test::scratchPath("unpacked");
    ASSERT_EQ(test::run("env", {"LC_ALL=C.UTF-8", "unzip", archive, "-d", folder}).status, 0);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"missing.jpg", "MOV_1.mov", "照片.jpg"}));
    EXPECT_TRUE(base::readFile(folder + "/照片.jpg") == bytes);
    EXPECT_LE(QFileInfo(folder + "/MOV_1.mov").lastModified().secsTo(QDateTime::currentDateTime()), 600);
}

TEST_F(Routes, APackThatFailsSaysSoAndLeavesNoOlderArchive) {
    addFile("IMG_1.jpg");
    EXPECT_EQ(statusOf("/Pack?files=IMG_1.jpg&id=" + QString(300, 'x')), 500);

    const QString archive = base::temporaryPath("Media.zip_1");
    base::writeFile(archive, "older");
    EXPECT_FALSE(transfer::writeArchive(archive, {library::mediaPath("IMG_1.jpg")}, [] { return false; }));
    EXPECT_EQ(temporaryFiles(), QStringList());
}

TEST_F(Routes, APackOutlivesItsConnection) {
    addFile("MOV_1.mov", 3'000'000);
    const auto peer = connectAndSend("GET /Pack?id=1&files=MOV_1.mov HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(test::waitUntil([&] { return served->fileResource() != nullptr; }));
    server.stop();
    served.reset();
    test::settle();
    EXPECT_EQ(temporaryFiles(), QStringList{"Media.zip_1"});
}

}  // namespace
