#include "transfer/http/RequestBody.h"

#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "transfer/http/RequestHead.h"

namespace transfer {
namespace {

/// Keeps an endless form out of memory; no route reads more than one field.
constexpr size_t kMostFields = 100;
/// A write for each chunk would cost more than receiving it.
constexpr qsizetype kWriteSize = 128 * 1024;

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

void FileSettling::whenSettled(std::function<void(bool lasts)> then) {
    if (lasts_)
        return then(*lasts_);
    then_ = std::move(then);
}

void FileSettling::settle(bool lasts) {
    lasts_ = lasts;
    if (then_)
        std::exchange(then_, nullptr)(lasts);
}

void RequestBody::foundField(const QString& name, const QString& value) {
    if (params_.size() < kMostFields)
        params_.push_back({name, value});
}

void RequestBody::fileDidBegin(const QString& fieldName, const QString& fileName) {
    base::notifications().post(kUploadingStarted, nullptr, {{"object", fileName}});
    upload_ = {fieldName, fileName, std::make_shared<TemporaryFile>()};
    uploadFile_ = std::make_unique<UploadFile>(upload_->file->path());
    if (!uploadFile_->isOpen())
        abandonUpload();
}

void RequestBody::fileDidGrow(QByteArrayView bytes) {
    unwritten_.append(bytes);
    if (unwritten_.size() >= kWriteSize)
        writeUnwritten();
}

void RequestBody::fileDidEnd() {
    writeUnwritten();
    if (!upload_)
        return;
    Parameter upload = *std::exchange(upload_, std::nullopt);
    upload.settling = std::make_shared<FileSettling>();
    // The syncs hold the settling, so that whoever waits for it hears the answer, whatever became of the body.
    std::exchange(uploadFile_, nullptr)->finish([settling = upload.settling, name = upload.value](bool lasts) {
        if (!lasts)
            base::logWarning("can not store the upload %@ because: it could not be made to last on the disk", name);
        settling->settle(lasts);
    });
    params_.push_back(std::move(upload));
}

void RequestBody::writeUnwritten() {
    if (upload_ && !uploadFile_->write(unwritten_))
        abandonUpload();
    unwritten_.resize(0);
}

void RequestBody::abandonUpload() {
    base::logWarning("can not store the upload %@ because: %@", upload_->value, uploadFile_->errorString());
    uploadFile_.reset();
    upload_.reset();
}

}  // namespace transfer
