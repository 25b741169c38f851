#pragma once

#include <QVariantMap>

#include <memory>

class QProcess;

namespace test {

/// The twelve networks on loopback, in a process of their own. Making one writes a services.ini that points at them.
class StandIn {
public:
    enum class Transport { Plain, Tls, UntrustedTls };

    /// What to do instead of a network's own answer.
    struct Script {
        /// A text is sent as it is, anything else as JSON. Without a body the network answers as usual.
        QVariant body;
        int status = 200;
        QVariantMap headers;
        /// "drop" hangs up, "stall" never answers, "truncate" sends half of the reply.
        QString fault;
        int after = -1;  ///< With "drop" or "stall": read only so many bytes of the request.
        int skip = 0;    ///< Lets so many matching requests pass first.
        int times = -1;  ///< Negative for all.
    };

    struct Upload {
        QString network;  ///< Its section of services.ini.
        QString file;     ///< Holds the bytes received, unless they were over 64 MiB.
        qint64 size = 0;
        QByteArray md5;
        QString fileName;
        QString contentType;
        QVariantMap fields;
    };

    explicit StandIn(Transport transport = Transport::Plain);
    ~StandIn();

    /// Scheme, host and port. Addresses go on with /NETWORK/HOST/PATH, as in "/sina/api/2/trends/weekly.json".
    const QString& origin() const { return origin_; }

    /// Loads a login page and answers where its link "allow" or "deny" leads; empty when the page is refused.
    QString followLink(const QString& page, const QString& link = "allow");

    /// Applies to requests whose NETWORK/HOST/PATH contains `path`. The earliest script that matches is used.
    void script(const QString& path, const Script& script);
    void forgetScripts();

    /// Maps of "method", "path", "params", "headers" (in lower case) and "size".
    std::vector<QVariantMap> requests(const QString& pathContains = {});
    std::vector<Upload> uploads();
    /// Why requests were refused. Empty as long as the client speaks the protocols properly.
    QStringList rejections();
    /// How many requests have been left without an answer.
    int stalled();

private:
    QVariantMap readLine();
    QVariant ask(const QString& command, QVariantMap arguments = {});

    std::unique_ptr<QProcess> process_;
    QString origin_;
};

}  // namespace test
