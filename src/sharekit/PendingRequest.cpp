#include "sharekit/PendingRequest.h"

#include "sharekit/RVKRequestManager.h"

namespace sharekit {

PendingRequest::PendingRequest(base::Owner owner, std::function<void(net::HttpError)> failed)
    : owner_(std::move(owner)), failed_(std::move(failed)) {}

void PendingRequest::send(std::shared_ptr<net::HttpRequest> request, ReplyHandler finished, Route route) {
    drop();
    request_ = std::move(request);
    request_->onFinished(base::tied(
        owner_, [finished = std::move(finished)](const net::HttpResponse& response) { finished(Reply(response)); }));
    request_->onFailed(base::tied(owner_, failed_));
    if (route == Route::AtOnce) {
        request_->start();
    } else {
        RVKRequestManager::manager().addRequest(request_);
        RVKRequestManager::manager().startQueue();
    }
}

void PendingRequest::drop() {
    if (const auto request = std::exchange(request_, nullptr))
        request->clearCallbacksAndCancel();
}

net::Form formOf(const QVariantMap& fields) {
    net::Form form;
    for (const auto& [name, value] : fields.asKeyValueRange())
        form.addField(name, value.toString());
    return form;
}

}  // namespace sharekit
