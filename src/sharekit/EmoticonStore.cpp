#include "sharekit/EmoticonStore.h"

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"
#include "platform/net/HttpRequest.h"
#include "sharekit/RVKRequestManager.h"

namespace sharekit {
namespace {

const QString kListFile = QStringLiteral("Emotions.plist");
constexpr std::chrono::seconds kDownloadTimeout{60};

}  // namespace

EmoticonStore::EmoticonStore(QString folder, QString addressKey)
    : folder_(std::move(folder)), addressKey_(std::move(addressKey)) {}

bool EmoticonStore::hasDownloadedEmotions() const {
    return base::fileExists(pathOf(kListFile));
}

bool EmoticonStore::saveEmotionsToPlist(const QVariantMap& list) const {
    return base::writePlist(pathOf(kListFile), list);
}

bool EmoticonStore::getEmotions(const QVariantMap& range, std::function<void()> done) {
    cancel();
    const QVariantList emoticons = base::readPlist(pathOf(kListFile)).toMap().value("emotions").toList();
    const int start = range.value("start").toInt();
    const int end = range.value("end").toInt();
    base::makeFolder(pathOf("Emotions"));
    if (start < 0 || end < start || end >= emoticons.size()) {
        base::logWarning("range error");
        return false;
    }

    const auto countDown = [pending = std::make_shared<int>(end - start + 1), done = std::move(done)](const auto&) {
        if (--*pending == 0)
            done();
    };
    for (int i = start; i <= end; ++i) {
        const QString address = emoticons[i].toMap().value(addressKey_).toString();
        const auto& request = downloads_.emplace_back(net::HttpRequest::create(net::HttpMethod::Get, address));
        request->setDownloadPath(pathOf(base::format("Emotions/%d.png", i)));
        request->setTimeout(kDownloadTimeout);
        request->onFinished(countDown);
        request->onFailed(countDown);
        RVKRequestManager::manager().addRequest(request);
    }
    RVKRequestManager::manager().startQueue();
    return true;
}

void EmoticonStore::cancel() {
    for (const auto& request : std::exchange(downloads_, {}))
        request->clearCallbacksAndCancel();
}

QString EmoticonStore::pathOf(const QString& name) const {
    return base::libraryPath("ShareKit/" + folder_ + '/' + name);
}

}  // namespace sharekit
