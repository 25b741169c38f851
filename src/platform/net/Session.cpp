#include "platform/net/Session.h"

#include "platform/base/Clock.h"
#include "platform/base/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>

namespace net {
namespace {

constexpr int kTemporaryFolderSeconds = 3600;

}  // namespace

QNetworkAccessManager& session() {
    static std::unique_ptr<QNetworkAccessManager> manager;
    if (!manager) {
        manager = std::make_unique<QNetworkAccessManager>();
        manager->setCookieJar(new CookieJar);
        // Connections must close before the application object unloads Qt's TLS support.
        qAddPostRoutine([] { manager.reset(); });
    }
    return *manager;
}

CookieJar& cookieJar() {
    return static_cast<CookieJar&>(*session().cookieJar());
}

QString prepareTemporaryFolder() {
    QString path = base::libraryPath("HttpTemp");
    if (const QFileInfo folder(path); folder.exists()) {
        // Not every file system knows when a folder was made.
        const QDateTime made = folder.birthTime().isValid() ? folder.birthTime() : folder.lastModified();
        if (made.secsTo(base::currentDate()) > kTemporaryFolderSeconds)
            QDir(path).removeRecursively();
    }
    QDir().mkpath(path);
    return path;
}

}  // namespace net
