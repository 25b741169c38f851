#include "support/share/StandIn.h"

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "support/Paths.h"
#include "support/Process.h"

#include <QJsonDocument>
#include <QProcess>
#include <QSslConfiguration>

namespace test {

StandIn::StandIn(Transport transport) : process_(std::make_unique<QProcess>()) {
    QStringList arguments{"-B", sourcePath("tests/support/share/standin")};
    if (transport != Transport::Plain)
        arguments.append("--tls");
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->start(kPython, arguments);

    const QVariantMap greeting = readLine();
    origin_ = greeting["origin"].toString();
    base::writeFile(base::configPath("services.ini"), greeting["services"].toString().toUtf8());
    if (transport == Transport::Tls) {
        auto configuration = QSslConfiguration::defaultConfiguration();
        configuration.setCaCertificates(QSslCertificate::fromPath(greeting["authority"].toString()));
        QSslConfiguration::setDefaultConfiguration(configuration);
    }
}

StandIn::~StandIn() {
    process_->closeWriteChannel();
    process_->waitForFinished();
}

QString StandIn::followLink(const QString& page, const QString& link) {
    return ask("follow", {{"page", page}, {"link", link}}).toString();
}

void StandIn::script(const QString& path, const Script& script) {
    QVariantMap arguments{{"path", path},          {"status", script.status}, {"headers", script.headers},
                          {"fault", script.fault}, {"skip", script.skip},     {"times", script.times}};
    if (script.body.isValid())
        arguments.insert("body", script.body);
    if (script.after >= 0)
        arguments.insert("after", script.after);
    ask("script", arguments);
}

void StandIn::forgetScripts() {
    ask("forget");
}

std::vector<QVariantMap> StandIn::requests(const QString& pathContains) {
    std::vector<QVariantMap> requests;
    for (const QVariant& request : ask("requests").toList()) {
        if (request.toMap().value("path").toString().contains(pathContains))
            requests.push_back(request.toMap());
    }
    return requests;
}

std::vector<StandIn::Upload> StandIn::uploads() {
    std::vector<Upload> uploads;
    for (const QVariant& entry : ask("uploads").toList()) {
        const QVariantMap upload = entry.toMap();
        uploads.push_back({upload["network"].toString(), upload["file"].toString(), upload["size"].toLongLong(),
                           upload["md5"].toByteArray(), upload["fileName"].toString(), upload["contentType"].toString(),
                           upload["fields"].toMap()});
    }
    return uploads;
}

QStringList StandIn::rejections() {
    return ask("rejections").toStringList();
}

int StandIn::stalled() {
    return ask("stalled").toInt();
}

QVariantMap StandIn::readLine() {
    while (!process_->canReadLine()) {
        if (!process_->waitForReadyRead(60'000))
            throw std::runtime_error("The stand-in for the networks does not answer");
    }
    return QJsonDocument::fromJson(process_->readLine()).toVariant().toMap();
}

QVariant StandIn::ask(const QString& command, QVariantMap arguments) {
    arguments.insert("do", command);
    process_->write(QJsonDocument::fromVariant(arguments).toJson(QJsonDocument::Compact) + '\n');
    return readLine().value("result");
}

}  // namespace test
