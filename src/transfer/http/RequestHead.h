#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace transfer {

/// The longest line of a head, and the most of a body that is handled at once.
inline constexpr qsizetype kReadLimit = 8190;

/// The request line and the header fields of one request, taken in line by line.
class RequestHead {
public:
    enum class Progress { Unfinished, Finished, Malformed, TooManyLines };

    /// `line` ends in CRLF. After any answer but Unfinished no more may be added.
    [[nodiscard]] Progress addLine(QByteArrayView line);

    const QString& method() const { return method_; }
    /// The path and the query as they were sent, not decoded.
    const QString& target() const { return target_; }
    QString path() const { return target_.section('?', 0, 0); }
    QString query() const { return target_.section('?', 1); }
    const QString& version() const { return version_; }

    /// The first field of that name, in any case; empty when there is none.
    QString field(QStringView name) const;
    /// 0 unless a positive length is given.
    qint64 contentLength() const;

private:
    bool readRequestLine(const QString& line);
    bool readField(const QString& line);

    QString method_;
    QString target_;
    QString version_;
    std::vector<std::pair<QString, QString>> fields_;
    int numHeaderLines_ = 0;
};

/// Whether a text may stand unquoted in a head, as a method or a field name does.
bool isToken(QStringView text);

}  // namespace transfer
