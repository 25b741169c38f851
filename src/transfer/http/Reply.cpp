#include "transfer/http/Reply.h"

#include "platform/base/Clock.h"
#include "transfer/http/RequestHead.h"

#include <QFileInfo>
#include <QLocale>
#include <QUuid>

namespace transfer {
namespace {

using Fields = QList<std::pair<QString, QString>>;

constexpr std::pair<const char*, const char*> kContentTypes[] = {
    {"htm", "text/html"},       {"html", "text/html"},
    {"js", "text/javascript"},  {"css", "text/css"},
    {"png", "image/png"},       {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},     {"gif", "image/gif"},
    {"bmp", "image/bmp"},       {"swf", "application/x-shockwave-flash"},
    {"mov", "video/quicktime"},
};

QString contentTypeByExtension(const QString& extension) {
    for (const auto& [known, type] : kContentTypes) {
        if (extension.compare(known, Qt::CaseInsensitive) == 0)
            return type;
    }
    return "application/octet-stream";
}

Fields commonFields() {
    return {{"Date", QLocale::c().toString(base::currentDate().toUTC(), u"ddd, dd MMM yyyy HH:mm:ss 'GMT'")},
            {"Accept-Ranges", "bytes"}};
}

QByteArray headOf(Status status, quint64 contentLength, const Fields& fields, const QString& version = kHttpVersion) {
    QString head = version + ' ' + QString::number(int(status)) + ' ' + reasonPhrase(status) + "\r\n";
    head += "Content-Length: " + QString::number(contentLength) + "\r\n";
    for (const auto& [name, value] : fields)
        head += name + ": " + value + "\r\n";
    return (head + "\r\n").toUtf8();
}

QByteArray closingReply(Status status, const QString& text, const Fields& fields) {
    const QByteArray body = text.toUtf8();
    return headOf(status, body.size(), fields + Fields{{"Connection", "close"}}) + body;
}

/// A browser would cut a bare name short at a semicolon, and refuse one with a comma.
QString dispositionOf(const QString& fileName) {
    if (isToken(fileName))
        return "attachment; filename=" + fileName;
    const QString quoted = '"' + QString(fileName).replace('"', "\\\"") + '"';
    return "attachment; filename=" + quoted + "; filename*=UTF-8''" + fileName.toUtf8().toPercentEncoding();
}

Fields fieldsOfWholeBody(const BodyDescription& body) {
    const QFileInfo file(body.filePath);
    if (!body.attachmentType.isEmpty()) {
        return {{"Content-Type", body.attachmentType},
                {"Set-Cookie", "fileDownload=true; path=/"},
                {"Cache-Control", "max-age=60, must-revalidate"},
                {"Content-Disposition", dispositionOf(file.fileName())}};
    }
    return body.filePath.isEmpty() ? Fields() : Fields{{"Content-Type", contentTypeByExtension(file.suffix())}};
}

QString contentRangeOf(ByteRange range, quint64 length) {
    return QString("bytes %1-%2/%3").arg(range.location).arg(range.end() - 1).arg(length);
}

std::vector<Segment> withHead(Status status, const Fields& fields, std::vector<Segment> segments) {
    quint64 length = 0;
    for (const Segment& segment : segments)
        length += segment.literal.size() + segment.range.length;
    segments.insert(segments.begin(), {headOf(status, length, fields + commonFields())});
    return segments;
}

std::vector<Segment> multiRangeReply(const std::vector<ByteRange>& ranges, quint64 length) {
    const QString boundary = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString delimiter = "\r\n--" + boundary;
    std::vector<Segment> segments;
    for (const ByteRange& range : ranges) {
        const QString partHead = delimiter + "\r\nContent-Range: " + contentRangeOf(range, length) + "\r\n\r\n";
        segments.push_back({partHead.toUtf8(), range});
    }
    segments.push_back({(delimiter + "--\r\n").toUtf8()});
    return withHead(Status::PartialContent, {{"Content-Type", "multipart/byteranges; boundary=" + boundary}}, segments);
}

}  // namespace

QString reasonPhrase(Status status) {
    switch (status) {
    case Status::Ok: return "OK";
    case Status::PartialContent: return "Partial Content";
    case Status::Found: return "Found";
    case Status::BadRequest: return "Bad Request";
    case Status::NotFound: return "Not Found";
    case Status::MethodNotAllowed: return "Method Not Allowed";
    case Status::InternalServerError: return "Internal Server Error";
    case Status::ServiceUnavailable: return "Service Unavailable";
    case Status::VersionNotSupported: return "HTTP Version Not Supported";
    }
    return {};
}

QByteArray errorReply(Status status, const QString& version) {
    return headOf(status, 0, commonFields(), version);
}

QByteArray textReply(const QString& text, const QString& mimeType) {
    const Fields fields{{"Content-Type", mimeType + "; charset=utf-8"},
                        {"Cache-Control", "private, max-age=0, must-revalidate"}};
    return closingReply(Status::Ok, text, fields + commonFields());
}

QByteArray redirectReply(const QString& location) {
    return closingReply(
        Status::Found, QString(R"(<html><body>You are being <a href="%1">redirected</a>.</body></html>)").arg(location),
        {{"Location", location}, {"Content-Type", "text/html; charset=utf-8"}});
}

std::vector<Segment> bodyReply(const BodyDescription& body, const QString& rangeField) {
    const std::vector<ByteRange> ranges = parseRangeRequest(rangeField, body.length);
    if (ranges.empty())
        return withHead(Status::Ok, fieldsOfWholeBody(body), {{.range = {0, body.length}}});
    if (ranges.size() > 1)
        return multiRangeReply(ranges, body.length);
    return withHead(Status::PartialContent, {{"Content-Range", contentRangeOf(ranges.front(), body.length)}},
                    {{.range = ranges.front()}});
}

}  // namespace transfer
