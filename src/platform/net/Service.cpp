#include "platform/net/Service.h"

#include "platform/base/Dispatch.h"
#include "platform/net/Interfaces.h"

#include <QHostAddress>

#include <avahi-client/client.h>
#include <avahi-client/publish.h>
#include <avahi-common/error.h>
#include <avahi-common/thread-watch.h>

namespace net {
namespace {

QByteArray withoutFinalDot(const QString& name) {
    return (name.endsWith('.') ? name.chopped(1) : name).toUtf8();
}

}  // namespace

/// Talks to the Avahi daemon. The callbacks run inside the constructor or on the poll's own thread.
class Service::Publisher : public base::Object {
public:
    Publisher(Description description, Handler handler)
        : description_(std::move(description)), handler_(std::move(handler)) {
        if (QHostAddress(listeningAddress()).isLoopback()) {
            report("the server cannot be reached from the network");
            return;
        }
        int error = AVAHI_ERR_NO_MEMORY;
        poll_.reset(avahi_threaded_poll_new());
        if (poll_)
            client_.reset(avahi_client_new(avahi_threaded_poll_get(poll_.get()), {}, clientDidChange, this, &error));
        if (client_)
            avahi_threaded_poll_start(poll_.get());
        else
            report(avahi_strerror(error));
    }

    ~Publisher() override {
        if (client_)
            avahi_threaded_poll_stop(poll_.get());
    }

private:
    static void clientDidChange(AvahiClient* client, AvahiClientState state, void* context) {
        auto& self = *static_cast<Publisher*>(context);
        if (state == AVAHI_CLIENT_S_RUNNING && !self.group_ && !self.publish(client))
            self.report(avahi_strerror(avahi_client_errno(client)));
    }

    static void groupDidChange(AvahiEntryGroup*, AvahiEntryGroupState state, void* context) {
        auto& self = *static_cast<Publisher*>(context);
        if (state == AVAHI_ENTRY_GROUP_ESTABLISHED)
            self.report({});
        else if (state == AVAHI_ENTRY_GROUP_COLLISION)
            self.report(avahi_strerror(AVAHI_ERR_COLLISION));
        else if (state == AVAHI_ENTRY_GROUP_FAILURE)
            self.report(avahi_strerror(AVAHI_ERR_FAILURE));
    }

    bool publish(AvahiClient* client) {
        group_ = avahi_entry_group_new(client, groupDidChange, this);
        return group_ &&
               avahi_entry_group_add_service(group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_INET, {}, description_.name.toUtf8(),
                                             withoutFinalDot(description_.type), withoutFinalDot(description_.domain),
                                             nullptr, description_.port, nullptr) == AVAHI_OK &&
               avahi_entry_group_commit(group_) == AVAHI_OK;
    }

    void report(const QString& error) {
        base::post(this, [handler = handler_, error] { handler(error); });
    }

    const Description description_;
    const Handler handler_;
    std::unique_ptr<AvahiThreadedPoll, decltype(&avahi_threaded_poll_free)> poll_{nullptr, avahi_threaded_poll_free};
    std::unique_ptr<AvahiClient, decltype(&avahi_client_free)> client_{nullptr, avahi_client_free};
    /// Belongs to the client.
    AvahiEntryGroup* group_ = nullptr;
};

Service::Service(Description description, Handler handler)
    : publisher_(std::make_unique<Publisher>(std::move(description), std::move(handler))) {}

Service::~Service() = default;

}  // namespace net
