#pragma once

#include <QVariantMap>

#include <functional>
#include <list>
#include <memory>

namespace net {

class HttpRequest;

/// Posts a user's suggestion to the feedback service, as a JSON object with the application's key under "appkey".
class FeedbackClient {
public:
    /// A post goes on when the screen that made it has gone. Main thread.
    static FeedbackClient& shared();

    void setService(QString address, QString appKey);

    /// Reports once, on a later turn of the loop. Without an address or a key it fails.
    void post(QVariantMap fields, std::function<void(bool sent)> finished);

private:
    QString address_;
    QString appKey_;
    std::list<std::shared_ptr<HttpRequest>> requests_;
};

}  // namespace net
