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

/// Whether an uploaded file lasts through a power cut, which its syncs tell on the main thread once they have ended.
/// For the main thread.
class FileSettling {
public:
    /// Calls `then` with the answer once it is known: at once if it is. Once only.
    void whenSettled(std::function<void(bool lasts)> then);
    void settle(bool lasts);

private:
    std::optional<bool> lasts_;
    std::function<void(bool)> then_;
};

/// A form field, or an uploaded file with its name as the value.
struct Parameter {
    QString name;
    QString value;
    std::shared_ptr<const TemporaryFile> file;
    /// For a file. It is known even once the body and its connection have gone.
    std::shared_ptr<FileSettling> settling;
};

/// Turns the body of one request into parameters, streaming uploads into temporary files. Only files that have
/// arrived whole count, and only those that their settling finds lasting may be taken into the library.
class RequestBody final : private BodyListener {
public:
    RequestBody(const RequestHead& request, const QString& userAgent);

    /// How many bytes addChunk() expects; 0 once the body is complete.
    qsizetype nextChunkSize() const;
    void addChunk(QByteArrayView chunk);

    /// Once the body is complete: the parameters in the order of the body. Their files may still be being synced.
    std::vector<Parameter> takeParams() { return std::exchange(params_, {}); }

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
    std::unique_ptr<UploadFile> uploadFile_;
    QByteArray unwritten_;
};

}  // namespace transfer
