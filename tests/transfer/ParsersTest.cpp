#include "platform/base/Files.h"
#include "platform/base/NotificationCenter.h"
#include "support/FullDisk.h"
#include "support/Paths.h"
#include "support/Waiting.h"
#include "transfer/ServedLibrary.h"
#include "transfer/http/ByteRanges.h"
#include "transfer/http/RequestBody.h"
#include "transfer/http/RequestHead.h"
#include "transfer/http/UploadFile.h"
#include "transfer/routes/Names.h"

#include <gtest/gtest.h>

using namespace transfer;

namespace {

RequestHead headWith(const QByteArray& field) {
    RequestHead head;
    for (const QByteArray& line : {QByteArray("POST /upload HTTP/1.1"), field})
        EXPECT_EQ(head.addLine(line + "\r\n"), RequestHead::Progress::Unfinished);
    return head;
}

/// Writes fields as "name=value;" and whole files as "<field:name:bytes>".
struct Transcript : BodyListener {
    void foundField(const QString& name, const QString& value) override { text += (name + '=' + value + ';').toUtf8(); }
    void fileDidBegin(const QString& field, const QString& name) override {
        file = ('<' + field + ':' + name + ':').toUtf8();
    }
    void fileDidGrow(QByteArrayView bytes) override { file.append(bytes); }
    void fileDidEnd() override { text += file + '>'; }

    QByteArray file;
    QByteArray text;
};

void expectAtEveryCut(const QByteArray& type, const QByteArray& body, const QByteArray& expected,
                      const QString& userAgent = {}) {
    const RequestHead head = headWith("Content-Type: " + type);
    for (qsizetype cut = 0; cut <= body.size(); cut += cut < 500 ? 1 : 997) {
        Transcript transcript;
        const auto parser = BodyParser::forRequest(head, userAgent, transcript);
        parser->parse(body.first(cut));
        parser->parse(body.sliced(cut));
        parser->finish();
        ASSERT_EQ(transcript.text, expected) << "cut at " << cut << " of " << body.left(300).constData();
    }
}

QByteArray part(const QByteArray& disposition, const QByteArray& content) {
    return "--b0\r\nContent-Disposition: form-data; " + disposition + "\r\n\r\n" + content + "\r\n";
}

TEST(BodyParser, FindsTheFilesOfAMultipartBodyWhereverItIsCut) {
    const QByteArray file = part(R"(name="f"; filename="a.jpg")", "one");
    const QByteArray windowsPath = part(R"(name="f"; filename="C:\My\a.jpg")", "x") + "--b0--";
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"preamble\r\n" + part(R"(name="note")", "text") + file +
             part(R"(name="g"; filename="my name=é")", "\r\n--b\r\n-- --b0\r\n") + "--b0--\r\n" + file,
         "<f:a.jpg:one><g:my name=é:\r\n--b\r\n-- --b0\r\n>"},
        {part("name=f; filename=bare.jpg", "x") + "--b0\r\n\r\nno head\r\n" + file + "--b0--", "<f:a.jpg:one>"},
        {file + part(R"(name="f"; filename="cut.jpg")", "never ends"), "<f:a.jpg:one>"},
        {file + "--b0junk\r\n" + file + "--b0--", "<f:a.jpg:one>"},
        {part(R"(name="f"; filename=")" + QByteArray(9000, 'n') + '"', "x") + file + "--b0--", ""},
        {part(R"(name="f"; filename=")" + QByteArray(200, '\\'), "x") + "--b0--", ""},
        {windowsPath, R"(<f:C:\My\a.jpg:x>)"},
    };
    for (const auto& [body, expected] : cases)
        expectAtEveryCut(R"(Multipart/Form-Data; boundary="b0")", body, expected);
    expectAtEveryCut("multipart/form-data; boundary=b0", windowsPath, "<f:a.jpg:x>", "MSIE 6.0; Windows NT");
}

TEST(BodyParser, CarriesFormFieldsOverChunkBorders) {
    expectAtEveryCut("text/plain", "_METHOD=delete&bare&a=b=c&é=%20&long=" + QByteArray(9000, 'x') + "&last=1",
                     "_method=delete;é=%20;last=1;");
}

TEST(RequestBody, AsksForBoundedChunksAndReportsItsProgress) {
    base::Object observer;
    QStringList fractions;
    base::notifications().addObserver(&observer, kUploadingProgress, [&](const base::Notification& progress) {
        fractions.append(progress.userInfo["object"].toString());
    });
    RequestBody body(headWith("Content-Length: 20000"), {});
    while (const qsizetype size = body.nextChunkSize())
        body.addChunk(QByteArray(size, 'x'));
    EXPECT_EQ(fractions, QStringList({"0.000000", "0.409500", "0.819000", "1.000000"}));
    EXPECT_EQ(headWith("content-length: 5000000000").contentLength(), 5'000'000'000);
}

TEST(UploadFile, LastsOnlyWhereAllThatWasGivenWasWritten) {
    for (const bool diskIsFull : {false, true}) {
        const QString path = test::scratchPath(diskIsFull ? "full.tmp" : "roomy.tmp");
        UploadFile file(path);
        ASSERT_TRUE(file.isOpen());
        {
            std::optional<test::FullDisk> disk;
            if (diskIsFull)
                disk.emplace(1000);
            EXPECT_EQ(file.write(QByteArray(2000, 'x')), !diskIsFull);
        }
        std::optional<bool> lasts;
        file.finish([&](bool answer) { lasts = answer; });
        ASSERT_TRUE(test::waitUntil([&] { return lasts.has_value(); }));
        EXPECT_EQ(*lasts, !diskIsFull) << base::fileSize(path);
    }
}

TEST(ByteRanges, AreUsedOnlyWhenAllOfThemAreSound) {
    const std::pair<QString, std::vector<ByteRange>> usable[] = {
        {"bytes=0-99", {{0, 100}}},      {" Bytes = -100", {{900, 100}}},
        {"bytes=990-2000", {{990, 10}}}, {"bytes=10-, 5", {{10, 990}, {5, 1}}},
        {"bytes=-1000", {{0, 1000}}},
    };
    for (const auto& [field, ranges] : usable)
        EXPECT_EQ(parseRangeRequest(field, 1000), ranges) << qPrintable(field);
    for (const char* field :
         {"", "bytes", "bytes=", "items=0-1", "bytes=-0", "bytes=-", "bytes=-1001", "bytes=1000-", "bytes=5000",
          "bytes=9-5", "bytes=5-14,0-9", "bytes=0-1,x", "bytes=99999999999999999999-1"})
        EXPECT_TRUE(parseRangeRequest(field, 1000).empty()) << field;
}

TEST(Names, AreSplitBeforeTheyAreDecodedAndDecodedOnce) {
    EXPECT_EQ(queryValue("x&a=1=2&FILES=IMG_1.jpg%26x%3D%2520.jpg&files=2", "files"), "IMG_1.jpg&x=%20.jpg");
    EXPECT_EQ(convertToFileName(decoded("a.jpg||../b.jpg|..|c%5Cd|e%00.jpg|f%0D%0A|g/")),
              QStringList({"a.jpg", "b.jpg", "g"}));
}

TEST(DurationText, DropsFractionsAndShowsHoursOnlyWhenThereAreSome) {
    EXPECT_EQ(durationText(59.9), "00:59");
    EXPECT_EQ(durationText(3600), "1:00:00");
    EXPECT_EQ(durationText(3725), "1:02:05");
}

}  // namespace
