#pragma once

#include "transfer/http/ByteRanges.h"

#include <QByteArray>

/// What the server's replies look like on the wire. Nothing here knows a socket.
namespace transfer {

enum class Status {
    Ok = 200,
    PartialContent = 206,
    Found = 302,
    BadRequest = 400,
    NotFound = 404,
    MethodNotAllowed = 405,
    InternalServerError = 500,
    ServiceUnavailable = 503,
    VersionNotSupported = 505,
};

inline const QString kHttpVersion = QStringLiteral("HTTP/1.1");

QString reasonPhrase(Status status);

/// A whole reply without a body.
QByteArray errorReply(Status status, const QString& version = kHttpVersion);
/// Whole replies, after which the connection is closed.
QByteArray textReply(const QString& text, const QString& mimeType);
QByteArray redirectReply(const QString& location);

/// Literal bytes, and then a range of the body. Either may be empty.
struct Segment {
    QByteArray literal;
    ByteRange range;
};

struct BodyDescription {
    quint64 length = 0;
    /// Empty for a body that is no file.
    QString filePath;
    /// With this type the body is offered as a download.
    QString attachmentType;
};

/// A 200 reply for a body, or a 206 if `rangeField` is usable. The first segment is the head alone.
std::vector<Segment> bodyReply(const BodyDescription& body, const QString& rangeField);

}  // namespace transfer
