#include "platform/net/RequestQueue.h"

#include "platform/net/HttpRequest.h"

namespace net {
namespace {

constexpr std::size_t kMostAtOnce = 4;

}  // namespace

RequestQueue::~RequestQueue() {
    for (const auto& request : requests_)
        request->leaveQueue_ = nullptr;
}

void RequestQueue::add(std::shared_ptr<HttpRequest> request) {
    if (!request || request->leaveQueue_ || request->state_ == HttpRequest::State::Ended)
        return;
    request->leaveQueue_ = [this, ended = request.get()] { remove(ended); };
    requests_.push_back(std::move(request));
    startWaitingRequests();
}

void RequestQueue::setSuspended(bool suspended) {
    suspended_ = suspended;
    startWaitingRequests();
}

void RequestQueue::cancelAll() {
    const bool wasSuspended = std::exchange(suspended_, true);
    for (const auto& request : std::vector(requests_))
        request->cancel();
    setSuspended(wasSuspended);
}

void RequestQueue::startWaitingRequests() {
    if (suspended_)
        return;
    for (std::size_t i = 0; i < std::min(requests_.size(), kMostAtOnce); ++i)
        requests_[i]->start();
}

void RequestQueue::remove(const HttpRequest* request) {
    std::erase_if(requests_, [request](const auto& queued) { return queued.get() == request; });
    startWaitingRequests();
    if (requests_.empty() && empty_)
        empty_();
}

}  // namespace net
