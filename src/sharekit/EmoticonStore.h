#pragma once

#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

namespace net {
class HttpRequest;
}

namespace sharekit {

/// A network's list of emoticons and their pictures, in Library/ShareKit/FOLDER.
class EmoticonStore {
public:
    /// `addressKey` is where a record of the list holds the address of its picture.
    EmoticonStore(QString folder, QString addressKey);
    ~EmoticonStore() { cancel(); }

    bool hasDownloadedEmotions() const;
    bool saveEmotionsToPlist(const QVariantMap& list) const;

    /// Fetches the pictures "start" to "end" as Emotions/N.png, and calls `done` when each has come or failed.
    /// False when the list has no such range.
    [[nodiscard]] bool getEmotions(const QVariantMap& range, std::function<void()> done);
    void cancel();

private:
    QString pathOf(const QString& name) const;

    QString folder_;
    QString addressKey_;
    std::vector<std::shared_ptr<net::HttpRequest>> downloads_;
};

}  // namespace sharekit
