#pragma once

#include <QVariantMap>

#include <functional>
#include <memory>

namespace net {

class HttpRequest;

/// Posts a user's suggestion to the feedback service, as a JSON object with the application's key under "appkey".
class FeedbackClient {
public:
    FeedbackClient(QString address, QString appKey);
    ~FeedbackClient();

    /// Reports once, on a later turn of the loop, unless the client has gone. Without an address or a key it fails.
    void post(QVariantMap fields, std::function<void(bool sent)> finished);

private:
    QString address_;
    QString appKey_;
    std::shared_ptr<HttpRequest> request_;
};

}  // namespace net
