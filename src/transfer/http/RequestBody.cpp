#include "transfer/http/RequestBody.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "transfer/http/RequestHead.h"

namespace transfer {
namespace {

/// Keeps an endless form out of memory; no route reads more than one field.
constexpr size_t kMostFields = 100;
/// A write for each chunk would cost more than receiving it.
constexpr qsizetype kWriteSize = 128 * 1024;
/// The disk writes an upload while it arrives, in runs of this size, so that its file's sync before it takes its
/// name in the library waits only for the last of them. Receiving waits for a run only once two more have begun,
/// which keeps the disk busy and the unwritten data in memory within three runs.
constexpr qint64 kWriteOutSize = 8 * 1024 * 1024;

}  // namespace

RequestBody::RequestBody(const RequestHead& request, const QString& userAgent)
    : bodyLength_(request.contentLength()), parser_(BodyParser::forRequest(request, userAgent, *this)) {
    if (bodyLength_ > 0)
        postProgress();
}

qsizetype RequestBody::nextChunkSize() const {
    return std::min<qint64>(kReadLimit, bodyLength_ - bodyReadCount_);
}

void RequestBody::addChunk(QByteArrayView chunk) {
    parser_->parse(chunk);
    bodyReadCount_ += chunk.size();
    if (bodyReadCount_ == bodyLength_)
        parser_->finish();
    postProgress();
}

void RequestBody::postProgress() const {
    const QString fraction = QString::number(double(bodyReadCount_) / double(bodyLength_), 'f');
    base::notifications().post(kUploadingProgress, nullptr, {{"object", fraction}});
}

void RequestBody::foundField(const QString& name, const QString& value) {
    if (params_.size() < kMostFields)
        params_.push_back({name, value});
}

void RequestBody::fileDidBegin(const QString& fieldName, const QString& fileName) {
    base::notifications().post(kUploadingStarted, nullptr, {{"object", fileName}});
    upload_ = {fieldName, fileName, std::make_shared<TemporaryFile>()};
    uploadWritten_ = 0;
    writtenOutFrom_ = 0;
    previousWrittenOutFrom_ = 0;
    uploadFile_.setFileName(upload_->file->path());
    if (!uploadFile_.open(QIODevice::NewOnly | QIODevice::Unbuffered))
        abandonUpload();
}

void RequestBody::fileDidGrow(QByteArrayView bytes) {
    unwritten_.append(bytes);
    if (unwritten_.size() >= kWriteSize)
        writeUnwritten();
}

void RequestBody::fileDidEnd() {
    writeUnwritten();
    uploadFile_.close();
    if (upload_)
        params_.push_back(*std::exchange(upload_, std::nullopt));
}

void RequestBody::writeUnwritten() {
    if (upload_ && uploadFile_.write(unwritten_) != unwritten_.size())
        abandonUpload();
    uploadWritten_ += unwritten_.size();
    unwritten_.resize(0);
    if (upload_ && uploadWritten_ - writtenOutFrom_ >= kWriteOutSize) {
        base::startWritingOut(uploadFile_, writtenOutFrom_, previousWrittenOutFrom_);
        previousWrittenOutFrom_ = std::exchange(writtenOutFrom_, uploadWritten_);
    }
}

void RequestBody::abandonUpload() {
    base::logWarning("can not store the upload %@ because: %@", upload_->value, uploadFile_.errorString());
    uploadFile_.close();
    upload_.reset();
}

}  // namespace transfer
