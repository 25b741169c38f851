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

void RequestBody::whenSettled(std::function<void(std::vector<Parameter>)> then) {
    found_->then = std::move(then);
    settleIfDone(found_);
}

void RequestBody::settleIfDone(const std::shared_ptr<Found>& found) {
    if (found->unsettledFiles > 0 || !found->then)
        return;
    // The callee may destroy this body.
    const auto then = std::exchange(found->then, nullptr);
    then(std::exchange(found->params, {}));
}

void RequestBody::foundField(const QString& name, const QString& value) {
    if (found_->params.size() < kMostFields)
        found_->params.push_back({name, value});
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
    // The upload holds its place among the parameters, and leaves it if its file cannot be made to last.
    const Parameter upload = *std::exchange(upload_, std::nullopt);
    found_->params.push_back(upload);
    ++found_->unsettledFiles;
    const auto settle = [weakFound = std::weak_ptr(found_), file = upload.file.get(), name = upload.value](bool lasts) {
        const auto found = weakFound.lock();
        if (!found)
            return;
        if (!lasts) {
            base::logWarning("can not store the upload %@ because: it could not be made to last on the disk", name);
            std::erase_if(found->params, [&](const Parameter& entry) { return entry.file.get() == file; });
        }
        --found->unsettledFiles;
        settleIfDone(found);
    };
    std::exchange(uploadFile_, nullptr)->finish(settle);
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
