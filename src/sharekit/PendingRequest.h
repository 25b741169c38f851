#pragma once

#include "platform/base/Object.h"
#include "platform/net/HttpRequest.h"
#include "sharekit/Reply.h"

namespace sharekit {

using ReplyHandler = std::function<void(const Reply&)>;

/// The one request that an account or an authorizer has in flight. Replacing, dropping or destroying it stops the
/// request without a report.
class PendingRequest {
public:
    enum class Route { Queued, AtOnce };

    PendingRequest(base::Owner owner, std::function<void(net::HttpError)> failed);
    PendingRequest(const PendingRequest&) = delete;
    PendingRequest& operator=(const PendingRequest&) = delete;
    ~PendingRequest() { drop(); }

    void send(std::shared_ptr<net::HttpRequest> request, ReplyHandler finished, Route route = Route::Queued);
    void drop();

private:
    base::Owner owner_;
    std::function<void(net::HttpError)> failed_;
    std::shared_ptr<net::HttpRequest> request_;
};

net::Form formOf(const QVariantMap& fields);

}  // namespace sharekit
