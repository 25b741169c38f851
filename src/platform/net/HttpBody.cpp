#include "platform/net/HttpBody.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>
#include <QUuid>

namespace net {
namespace {

/// Stretches of several devices, read as one.
class JoinedDevice : public QIODevice {
public:
    JoinedDevice() { open(ReadOnly | Unbuffered); }

    bool append(std::unique_ptr<QIODevice> source, qint64 offset) {
        if (!source->open(ReadOnly) || offset < 0 || offset > source->size())
            return false;
        const qint64 length = source->size() - offset;
        stretches_.push_back({std::move(source), offset, length});
        size_ += length;
        return true;
    }

    qint64 size() const override { return size_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        qint64 skip = pos();
        qint64 count = 0;
        for (const Stretch& stretch : stretches_) {
            const qint64 start = std::min(skip, stretch.length);
            const qint64 wanted = std::min(maxSize - count, stretch.length - start);
            // A file that has shrunk must end the transfer, not stall it.
            if (wanted > 0 &&
                (!stretch.source->seek(stretch.offset + start) || stretch.source->read(data + count, wanted) != wanted))
                return -1;
            skip -= start;
            count += wanted;
        }
        return count > 0 ? count : -1;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    struct Stretch {
        std::unique_ptr<QIODevice> source;
        qint64 offset;
        qint64 length;
    };

    std::vector<Stretch> stretches_;
    qint64 size_ = 0;
};

/// Escapes as browsers do, so that a name cannot end its quotes or its line.
QByteArray quoted(const QString& text) {
    return '"' + text.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

}  // namespace

std::unique_ptr<QIODevice> HttpBody::open() const {
    auto device = std::make_unique<JoinedDevice>();
    for (const Content& piece : pieces) {
        if (const auto* file = std::get_if<FileContent>(&piece)) {
            if (file->path.isEmpty() || !device->append(std::make_unique<QFile>(file->path), file->offset))
                return nullptr;
        } else {
            auto buffer = std::make_unique<QBuffer>();
            buffer->setData(std::get<QByteArray>(piece));
            device->append(std::move(buffer), 0);
        }
    }
    return device;
}

void Form::addField(const QString& name, const QString& value) {
    fields_.emplace_back(name, value);
}

void Form::addFile(const QString& name, Content content, QString fileName, QString contentType) {
    const auto* file = std::get_if<FileContent>(&content);
    if (fileName.isEmpty())
        fileName = file ? QFileInfo(file->path).fileName() : "file";
    if (contentType.isEmpty())
        contentType = file ? QMimeDatabase().mimeTypeForFile(file->path, QMimeDatabase::MatchExtension).name()
                           : "application/octet-stream";
    files_.push_back({name, std::move(content), fileName, contentType});
}

HttpBody Form::body() const {
    return files_.empty() ? urlEncodedBody() : multipartBody();
}

HttpBody Form::urlEncodedBody() const {
    QByteArrayList pairs;
    for (const auto& [name, value] : fields_)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return {"application/x-www-form-urlencoded; charset=utf-8", {pairs.join('&')}};
}

HttpBody Form::multipartBody() const {
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    const QByteArray opening = "--" + boundary + "\r\nContent-Disposition: form-data; name=";

    HttpBody body{"multipart/form-data; boundary=" + boundary};
    for (const auto& [name, value] : fields_)
        body.pieces.emplace_back(opening + quoted(name) + "\r\n\r\n" + value.toUtf8() + "\r\n");
    for (const File& file : files_) {
        body.pieces.emplace_back(opening + quoted(file.name) + "; filename=" + quoted(file.fileName) +
                                 "\r\nContent-Type: " + file.contentType.toUtf8() + "\r\n\r\n");
        body.pieces.push_back(file.content);
        body.pieces.emplace_back(QByteArray("\r\n"));
    }
    body.pieces.emplace_back("--" + boundary + "--\r\n");
    return body;
}

}  // namespace net
