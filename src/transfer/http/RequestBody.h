#pragma once

#include "transfer/TemporaryFile.h"
#include "transfer/http/BodyParser.h"

#include <QFile>

#include <optional>
#include <vector>

namespace transfer {

/// Their "object" is the fraction that has been read, as text, and the name of the file.
inline const QString kUploadingProgress = QStringLiteral("UploadingProgress");
inline const QString kUploadingStarted = QStringLiteral("UploadingStarted");

/// A form field, or an uploaded file with its name as the value.
struct Parameter {
    QString name;
    QString value;
    std::shared_ptr<const TemporaryFile> file;
};

/// Turns the body of one request into parameters, streaming uploads into temporary files. Only files that have
/// arrived whole count.
class RequestBody final : private BodyListener {
public:
    RequestBody(const RequestHead& request, const QString& userAgent);

    /// How many bytes addChunk() expects; 0 once the body is complete.
    qsizetype nextChunkSize() const;
    void addChunk(QByteArrayView chunk);

    /// In the order of the body.
    std::vector<Parameter> takeParams() { return std::move(params_); }

private:
    void foundField(const QString& name, const QString& value) override;
    void fileDidBegin(const QString& fieldName, const QString& fileName) override;
    void fileDidGrow(QByteArrayView bytes) override;
    void fileDidEnd() override;

    void writeUnwritten();
    void abandonUpload();
    void postProgress() const;

    const qint64 bodyLength_;
    qint64 bodyReadCount_ = 0;
    std::unique_ptr<BodyParser> parser_;
    std::vector<Parameter> params_;
    std::optional<Parameter> upload_;
    QFile uploadFile_;
    QByteArray unwritten_;
    qint64 uploadWritten_ = 0;
    /// Where the last two runs of the upload's file that were set to be written out to the disk begin.
    qint64 writtenOutFrom_ = 0;
    qint64 previousWrittenOutFrom_ = 0;
};

}  // namespace transfer
