#include "screens/share/upload/UploadStatus.h"

#include "platform/base/UserDefaults.h"
#include "screens/share/Notices.h"

namespace share {
namespace {

const QString kProgressDomain = QStringLiteral("progress");
constexpr std::array kOtherExpiryCodes{80011, 80013};

}  // namespace

QString failureText(int errorCode) {
    switch (errorCode) {
    case sharekit::kNetworkError: return localized("A network error has occurred.");
    case sharekit::kVideoOverLimit: return localized("File size exceeds the platform limit.");
    case sharekit::kLoginExpired:
    case kOtherExpiryCodes[0]:
    case kOtherExpiryCodes[1]: return localized("Login expired, please log in again!");
    case sharekit::kAlbumMissing: return localized("The selected album may have been deleted");
    case sharekit::kDuplicateContent: return localized("Duplicate contents cannot be uploaded to the site!");
    default: return localized("Failed to upload, please try again later!");
    }
}

QString linkOf(const RVKShareTask& task) {
    return task.shortImageURL().isEmpty() ? task.imageURL() : task.shortImageURL();
}

QString linkLineOf(const RVKShareTask& task) {
    if (QString link = linkOf(task); !link.isEmpty())
        return link;
    if (!task.folder().isEmpty())
        return localizedWith("Upload to %s", task.folder());
    return localized("Unable to get the file link");
}

double progress::stored(int tag) {
    return base::UserDefaults::standard().persistentDomain(kProgressDomain).value(QString::number(tag)).toDouble();
}

void progress::store(int tag, double fraction) {
    QVariantMap fractions = base::UserDefaults::standard().persistentDomain(kProgressDomain);
    fractions[QString::number(tag)] = fraction;
    base::UserDefaults::standard().setPersistentDomain(kProgressDomain, fractions);
}

void progress::forgetAll() {
    base::UserDefaults::standard().removePersistentDomain(kProgressDomain);
}

}  // namespace share
