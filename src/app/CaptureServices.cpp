#include "app/CaptureServices.h"

#include "capture/CaptureInfo.h"
#include "capture/RMKMediaSessionConfig.h"
#include "library/RVAPVInfo.h"
#include "library/RVAsynPhotoObserver.h"
#include "library/RVSaveToTool.h"
#include "platform/base/Clock.h"
#include "platform/base/Dispatch.h"
#include "platform/base/Files.h"
#include "platform/base/Localization.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/ui/Alert.h"
#include "screens/camera/session/CaptureRules.h"

namespace app {
namespace {

constexpr int kSourceCamera = 1;

QString postponedPhoto() {
    return localized("The photo could not be saved yet. The disk may be full; it is tried again at the next start.");
}

QString albumCopyFailure(const QVariantMap& failure) {
    const bool isVideo = failure.value(kAlbumCopyFailedType).toInt() == int(library::MediaType::Video);
    QString message = isVideo ? localized("The video was saved, but could not be copied to the Camera Roll.")
                              : localized("The photo was saved, but could not be copied to the Camera Roll.");
    if (failure.value(kAlbumCopyFailedError).toInt() == int(device::PhotoLibraryError::AccessDenied))
        message +=
            ' ' + localized("Please give Glimmora™ permission to access your photos in Settings -> Privacy -> Photos");
    return message;
}

}  // namespace

void CaptureServices::start() {
    RMKMediaSessionConfig::setIsiOS6(common::versionCode(0) >= 6);
    RMKMediaSessionConfig::selfDetectConfiguration();
    RMKMediaSessionConfig::addSearchPath(base::documentsPath());
    RMKMediaSessionConfig::addSearchPath(base::libraryPath());

    base::notifications().addObserver(this, kPhotoNotWrittenNotification, [this] {
        base::post(this, [this] {
            reportFailure(localized("The photo could not be saved. The disk may be full."), failureAlert_);
        });
    });
    base::notifications().addObserver(this, kPhotoPostponedNotification, [this] {
        base::post(this, [this] { reportFailure(postponedPhoto(), failureAlert_); });
    });
    base::notifications().addObserver(this, kMovieNotWrittenNotification, [this] {
        base::post(this, [this] {
            reportFailure(localized("The video could not be saved. The disk may be full."), failureAlert_);
        });
    });
    base::notifications().addObserver(this, kAlbumCopyFailedNotification, [this](const base::Notification& failure) {
        base::post(this, [this, message = albumCopyFailure(failure.userInfo)] { reportFailure(message, albumAlert_); });
    });

    RMKAsycPhoto& saves = RMKAsycPhoto::asycManager();
    saves.setDelegate(this);
    saves.loadRequestListFromPlist();
}

void CaptureServices::settleLeftoverItems() {
    RVAsynPhotoObserver& observer = RVAsynPhotoObserver::instance();
    std::vector<int> stillQueued = observer.allItemsInProcessing();
    // A request that finds its photo written announces nothing.
    std::erase_if(stillQueued, [](int itemID) {
        const auto record = RVAPVInfo::apvInfoWithItemID(itemID);
        return !record || !RMKAsycPhoto::asycManager().isPhotoRequestExisted(record->fileName()) ||
               base::fileExists(record->filePath());
    });
    observer.recoverLeftoverItems(stillQueued);
}

// The photo's record went with its failure, or cannot be told any more, so it gets a new one.
void CaptureServices::asycPhotoWillRetry(QVariantMap& captureInfo) {
    QVariantMap photo = captureInfo.value(kRMKMediaSessionPropertyPhotoDictionary).toMap();
    RVAPVInfo record;
    record.setType(RVAPVInfo::Type::Photo);
    record.setSource(kSourceCamera);
    record.setCreatedTime(base::currentDate());
    record.setAttachedEffectIDs(photo.value(kRMKMedisSessionPropertyPhotoEffectIDsAttached).toString());
    record.setCoordinate2D({photo.value(kRMKMediaSessionPropertyLatitude).toDouble(),
                            photo.value(kRMKMediaSessionPropertyLongtitude).toDouble()});
    std::ignore = record.insertPlaceholder("IMG_%d.jpg");

    photo[kRMKMediaSessionPropertyFilePath] = record.fileName();
    photo[kRMKMediaSessionPropertyPartialFilePath] = camera::photoPartialFilePath(record);
    captureInfo[kRMKMediaSessionPropertyPhotoDictionary] = photo;
    captureInfo[kRMKMediaSessionPropertyReservedDictionary] =
        QVariantMap{{kReservedItemIDKey, QString::number(record.itemID())}};
}

void CaptureServices::reportFailure(const QString& message, Weak<ui::Alert>& shown) {
    if (!shown || !shown->superview())
        shown = ui::showAlert(localized("Warning"), message, localized("OK"));
}

}  // namespace app
