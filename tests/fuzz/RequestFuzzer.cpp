// Takes its input as the bytes of a connection, and checks what the parsers of the transfer server promise.

#include "transfer/http/BodyParser.h"
#include "transfer/http/ByteRanges.h"
#include "transfer/http/RequestHead.h"
#include "transfer/routes/Names.h"

#include <QDir>

using namespace transfer;

namespace {

void require(bool holds) {
    if (!holds)
        std::abort();
}

struct Transcript : BodyListener {
    void foundField(const QString& name, const QString& value) override { text += (name + '=' + value).toUtf8(); }
    void fileDidBegin(const QString& field, const QString& name) override {
        require(!std::exchange(inFile, true));
        text += ('<' + field + ':' + name).toUtf8();
    }
    void fileDidGrow(QByteArrayView bytes) override {
        require(inFile);
        text.append(bytes);
    }
    void fileDidEnd() override {
        require(std::exchange(inFile, false));
        text += '>';
    }

    QByteArray text;
    bool inFile = false;
};

QByteArray transcriptOf(const RequestHead& head, QByteArrayView body, qsizetype chunkSize) {
    Transcript transcript;
    const auto parser = BodyParser::forRequest(head, head.field(u"User-Agent"), transcript);
    for (qsizetype at = 0; at < body.size(); at += chunkSize)
        parser->parse(body.sliced(at, std::min(chunkSize, body.size() - at)));
    parser->finish();
    return transcript.text;
}

void checkRanges(const RequestHead& head) {
    const quint64 length = head.contentLength();
    for (const ByteRange& range : parseRangeRequest(head.field(u"Range"), length))
        require(range.length > 0 && range.location < length && range.length <= length - range.location);
}

void checkNames(const RequestHead& head) {
    QStringList names = convertToFileName(queryValue(head.query(), "files"));
    if (const QString name = decoded(head.path().section('/', 2, 2)); isAcceptableName(name))
        names.append(name);
    for (const QString& name : names) {
        const QString path = QDir::cleanPath("/media/" + name);
        require(path.startsWith("/media/") && path.count('/') == 2 && !path.contains(QChar::Null));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArrayView input(data, qsizetype(size));
    RequestHead head;
    auto progress = RequestHead::Progress::Unfinished;
    while (progress == RequestHead::Progress::Unfinished) {
        const qsizetype end = input.indexOf("\r\n");
        if (end < 0)
            return 0;
        progress = head.addLine(input.first(end + 2));
        input = input.sliced(end + 2);
    }
    if (progress != RequestHead::Progress::Finished)
        return 0;

    checkRanges(head);
    checkNames(head);
    constexpr qsizetype kSmallChunks = 61;
    require(transcriptOf(head, input, kReadLimit) == transcriptOf(head, input, 1 + qsizetype(size) % kSmallChunks));
    return 0;
}
