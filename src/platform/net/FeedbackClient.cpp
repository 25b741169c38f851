#include "platform/net/FeedbackClient.h"

#include "platform/net/HttpRequest.h"

#include <QJsonDocument>

namespace net {

FeedbackClient::FeedbackClient(QString address, QString appKey)
    : address_(std::move(address)), appKey_(std::move(appKey)) {}

FeedbackClient::~FeedbackClient() = default;

void FeedbackClient::post(QVariantMap fields, std::function<void(bool)> finished) {
    fields.insert("appkey", appKey_);
    // A request without an address fails like any other that cannot connect.
    request_ = HttpRequest::create(HttpMethod::Post, appKey_.isEmpty() ? QString() : address_);
    request_->setBody({"application/json", {QJsonDocument::fromVariant(fields).toJson(QJsonDocument::Compact)}});
    request_->onFinished([finished](const HttpResponse& response) { finished(response.status / 100 == 2); });
    request_->onFailed([finished](HttpError) { finished(false); });
    request_->start();
}

}  // namespace net
