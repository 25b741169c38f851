#include "platform/net/FeedbackClient.h"

#include "platform/net/HttpRequest.h"

#include <QJsonDocument>

namespace net {

FeedbackClient& FeedbackClient::shared() {
    // Never destroyed: a request must not outlive the event loop's objects.
    static FeedbackClient& client = *new FeedbackClient;
    return client;
}

void FeedbackClient::setService(QString address, QString appKey) {
    address_ = std::move(address);
    appKey_ = std::move(appKey);
}

void FeedbackClient::post(QVariantMap fields, std::function<void(bool)> finished) {
    fields.insert("appkey", appKey_);
    // A request without an address fails like any other that cannot connect.
    const auto request = HttpRequest::create(HttpMethod::Post, appKey_.isEmpty() ? QString() : address_);
    const auto end = [this, entry = requests_.insert(requests_.end(), request),
                      finished = std::move(finished)](bool sent) {
        requests_.erase(entry);
        finished(sent);
    };
    request->setBody({"application/json", {QJsonDocument::fromVariant(fields).toJson(QJsonDocument::Compact)}});
    request->onFinished([end](const HttpResponse& response) { end(response.status / 100 == 2); });
    request->onFailed([end](HttpError) { end(false); });
    request->start();
}

}  // namespace net
