#pragma once

#include "transfer/TemporaryFile.h"
#include "transfer/http/BodyParser.h"
#include "transfer/http/UploadFile.h"

#include <functional>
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
/// arrived whole and last through a power cut count.
class RequestBody final : private BodyListener {
public:
    RequestBody(const RequestHead& request, const QString& userAgent);

    /// How many bytes addChunk() expects; 0 once the body is complete.
    qsizetype nextChunkSize() const;
    void addChunk(QByteArrayView chunk);

    /// Once the body is complete: calls `then` with the parameters in the order of the body once the files that
    /// arrived whole are on the disk, at once where none is still being synced and else on a later turn. Once only.
    void whenSettled(std::function<void(std::vector<Parameter>)> then);

private:
    void foundField(const QString& name, const QString& value) override;
    void fileDidBegin(const QString& fieldName, const QString& fileName) override;
    void fileDidGrow(QByteArrayView bytes) override;
    void fileDidEnd() override;

    void writeUnwritten();
    void abandonUpload();
    void postProgress() const;

    /// What the body holds. The syncs of its files, which may end after the body has gone, reach it weakly.
    struct Found {
        std::vector<Parameter> params;
        int unsettledFiles = 0;
        std::function<void(std::vector<Parameter>)> then;
    };
    /// Hands the parameters on once no file is unsettled and someone waits for them.
    static void settleIfDone(const std::shared_ptr<Found>& found);

    const qint64 bodyLength_;
    qint64 bodyReadCount_ = 0;
    std::unique_ptr<BodyParser> parser_;
    std::shared_ptr<Found> found_ = std::make_shared<Found>();
    std::optional<Parameter> upload_;
    std::unique_ptr<UploadFile> uploadFile_;
    QByteArray unwritten_;
};

}  // namespace transfer
