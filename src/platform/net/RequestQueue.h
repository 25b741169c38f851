#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace net {

class HttpRequest;

/// Holds requests until they end, and runs a few of them at a time in the order they came. One that fails does not
/// disturb the others. A new queue is suspended.
class RequestQueue {
public:
    RequestQueue() = default;
    RequestQueue(const RequestQueue&) = delete;
    RequestQueue& operator=(const RequestQueue&) = delete;
    ~RequestQueue();

    void add(std::shared_ptr<HttpRequest> request);
    /// While suspended nothing starts; what runs goes on.
    void setSuspended(bool suspended);
    void cancelAll();
    int count() const { return int(requests_.size()); }

    /// Called after the last request has reported.
    void onEmpty(std::function<void()> callback) { empty_ = std::move(callback); }

private:
    void startWaitingRequests();
    void remove(const HttpRequest* request);

    std::vector<std::shared_ptr<HttpRequest>> requests_;
    bool suspended_ = true;
    std::function<void()> empty_;
};

}  // namespace net
