#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace net {

/// Announces a server on the local network over DNS-SD for as long as it exists.
class Service {
public:
    struct Description {
        QString domain;  ///< "local."
        QString type;    ///< "_http._tcp."
        QString name;
        quint16 port = 0;
    };

    /// Hears, later and on the main thread, that the service is published (an empty text) or why it is not.
    using Handler = std::function<void(const QString& error)>;

    Service(Description description, Handler handler);
    ~Service();

private:
    class Publisher;
    std::unique_ptr<Publisher> publisher_;
};

}  // namespace net
