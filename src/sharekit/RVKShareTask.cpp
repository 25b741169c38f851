#include "sharekit/RVKShareTask.h"

#include "sharekit/RVKShareService.h"
#include "sharekit/RVKSharer.h"

#include <QRandomGenerator>

using namespace sharekit;
using Delegate = RVKShareTaskDelegate;

namespace {

constexpr int kRandomTags = 9999;

bool isUpload(Method method) {
    return method == Method::UploadPhoto || method == Method::UploadVideo || method == Method::ResumeUpload;
}

}  // namespace

RVKShareTask::RVKShareTask(std::shared_ptr<RVKSharer> sharer, Method method, QVariantMap params)
    : sharer_(std::move(sharer)), method_(method), params_(std::move(params)),
      actions_(sharer_->createActionsWithMethod(method_, params_)),
      tag_(QRandomGenerator::global()->bounded(kRandomTags)) {}

void RVKShareTask::setUploadProgressDelegate(Weak<UploadProgressDelegate> delegate) {
    uploadProgressDelegate_ = std::move(delegate);
    if (status_ == Status::Running)
        sharer_->setUploadProgressDelegate(uploadProgressDelegate_);
}

void RVKShareTask::start() {
    if (status_ == Status::Finished)
        return;
    const auto self = retained(this);
    sharer_->setTaskTag(tag_);
    imageURL_.clear();
    shortImageURL_.clear();
    error_.reset();
    errorCode_ = kNoError;
    responseData_.clear();
    if (sharer_->sharerType() == SharerType::Kanbox)
        folder_ = params_.value("folder").toString();
    if (actions_.empty())
        return enter(Status::Failed, &Delegate::taskDidFail);

    sharer_->actionEnded.disconnect(this);
    sharer_->actionEnded.connect(this, [this] { actionDidEnd(); });
    sharer_->setUploadProgressDelegate(uploadProgressDelegate_);
    if (isUpload(method_))
        sharer_->prepareForUpload(method_);
    enter(Status::Running, &Delegate::taskDidStart);
    if (status_ != Status::Running)
        return;  // the delegate has stopped it

    if (isUpload(method_) && method_ != Method::ResumeUpload)
        uploadDelay_.start(sharer_->timeBetweenUploads(), [this] { execute(0); });
    else
        execute(0);
}

void RVKShareTask::execute(std::size_t index, const std::optional<QVariantMap>& previousReply) {
    currentAction_ = index;
    sharer_->executeAction({actions_[index].name, previousReply.value_or(actions_[index].params)});
}

void RVKShareTask::actionDidEnd() {
    if (sharer_->taskTag() != tag_)
        return;
    responseData_ = sharer_->responseData().value_or(QVariantMap());
    error_ = sharer_->error();
    errorCode_ = sharer_->errorCode();

    const bool failed = sharer_->status() == RVKSharer::Status::Failed;
    if (!failed && currentAction_ + 1 < actions_.size())
        return execute(currentAction_ + 1, sharer_->responseData());

    // A later task of the account may be given the same tag.
    sharer_->actionEnded.disconnect(this);
    if (failed)
        return enter(Status::Failed, &Delegate::taskDidFail);
    if (isUpload(method_)) {
        shortImageURL_ = sharer_->shortImageURL();
        if (shortImageURL_.isEmpty())
            imageURL_ = sharer_->imageURL();
    }
    enter(Status::Finished, &Delegate::taskDidFinish);
}

void RVKShareTask::cancel() {
    stopWork();
    enter(Status::Cancelled, &Delegate::taskDidCancel);
}

void RVKShareTask::retry() {
    auto& service = RVKShareService::shareService();
    service.setServiceEnabled(true);
    errorCode_ = kNoError;
    if (!service.isBusy())
        sharer_->retry();
    enter(Status::Ready, &Delegate::taskDidGetReady);
}

void RVKShareTask::pause() {
    uploadDelay_.stop();
    if (sharer_->isSupportResumableUpload() && status_ == Status::Running)
        sharer_->pause();
    enter(Status::Paused, &Delegate::taskDidPause);
}

void RVKShareTask::resume() {
    errorCode_ = kNoError;
    if (!sharer_->isSupportResumableUpload() || status_ != Status::Paused)
        return;
    method_ = Method::ResumeUpload;
    actions_ = sharer_->createActionsWithMethod(method_, params_);
    sharer_->resume();
    enter(Status::Resuming, &Delegate::taskDidResume);
}

void RVKShareTask::remove() {
    stopWork();
    // An account that is at work for another task must go on, or that task would never end.
    if (sharer_->status() != RVKSharer::Status::Executing || sharer_->taskTag() == tag_)
        sharer_->remove();
    status_ = Status::Ready;
}

void RVKShareTask::stopWork() {
    uploadDelay_.stop();
    sharer_->actionEnded.disconnect(this);
    if (status_ == Status::Running)
        sharer_->cancel();
}

void RVKShareTask::enter(Status status, void (Delegate::*callback)(RVKShareTask&)) {
    const auto self = retained(this);
    status_ = status;
    delegate_.notify(callback, *this);
}
