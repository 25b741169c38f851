#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <variant>
#include <vector>

class QIODevice;

namespace net {

/// A file from `offset` to its end. It is read while the request is sent, never as a whole.
struct FileContent {
    QString path;
    qint64 offset = 0;
};

using Content = std::variant<QByteArray, FileContent>;

/// What a request sends: its pieces, one after the other.
struct HttpBody {
    QString contentType;
    std::vector<Content> pieces;

    /// The pieces as one seekable device. Null when a file cannot be opened or ends before its offset.
    std::unique_ptr<QIODevice> open() const;
};

/// The fields of a POST: URL-encoded, or multipart as soon as there is a file among them.
class Form {
public:
    void addField(const QString& name, const QString& value);
    /// Without a file name or a type, those of a file on disk are taken; bytes are called "file".
    void addFile(const QString& name, Content content, QString fileName = {}, QString contentType = {});

    HttpBody body() const;

private:
    struct File {
        QString name;
        Content content;
        QString fileName;
        QString contentType;
    };

    HttpBody urlEncodedBody() const;
    HttpBody multipartBody() const;

    std::vector<std::pair<QString, QString>> fields_;
    std::vector<File> files_;
};

}  // namespace net
