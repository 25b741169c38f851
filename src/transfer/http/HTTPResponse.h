#pragma once

#include <QFile>

/// The source from which a connection pulls the body of a reply.
class HTTPResponse {
public:
    virtual ~HTTPResponse() = default;

    /// 0 makes the reply a 404.
    virtual quint64 contentLength() const = 0;
    virtual quint64 offset() const = 0;
    virtual void setOffset(quint64 offset) = 0;
    /// The next bytes: fewer at the end, and none past it.
    virtual QByteArray readDataOfLength(qsizetype length) = 0;
    /// Gives the reply its type and its attachment name. Empty for bytes in memory.
    virtual QString filePath() const { return {}; }
};

/// Its length is 0 unless the path is that of a readable, regular file.
class HTTPFileResponse final : public HTTPResponse {
public:
    explicit HTTPFileResponse(const QString& filePath);

    quint64 contentLength() const override { return length_; }
    quint64 offset() const override { return file_.pos(); }
    void setOffset(quint64 offset) override { file_.seek(qint64(offset)); }
    QByteArray readDataOfLength(qsizetype length) override;
    QString filePath() const override { return file_.fileName(); }

private:
    QFile file_;
    quint64 length_ = 0;
};

class HTTPDataResponse : public HTTPResponse {
public:
    explicit HTTPDataResponse(QByteArray data) : data_(std::move(data)) {}

    quint64 contentLength() const override { return data_.size(); }
    quint64 offset() const override { return offset_; }
    void setOffset(quint64 offset) override { offset_ = offset; }
    QByteArray readDataOfLength(qsizetype length) override;

private:
    QByteArray data_;
    quint64 offset_ = 0;
};

/// The thumbnail stored with the record of a media file; empty when there is none.
class HTTPThumbImageResponse final : public HTTPDataResponse {
public:
    explicit HTTPThumbImageResponse(const QString& fileName);
};
