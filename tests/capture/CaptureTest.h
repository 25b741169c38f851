#pragma once

#include "capture/CaptureInfo.h"
#include "capture/outputs/RMKMediaPhotoFileOutput.h"
#include "capture/saving/RMKAsycPhoto.h"
#include "platform/base/Clock.h"
#include "support/Paths.h"
#include "support/SettingsFiles.h"
#include "support/Waiting.h"
#include "support/capture/CameraRig.h"
#include "support/gl/Engine.h"

#include <QDir>

class CaptureTest : public testing::Test {
protected:
    CaptureTest() { saves.setDelegate(&retries); }
    void TearDown() override { test::settle(); }

    /// Gives a photo that the queue takes up again a partial file of its name, as the application gives it one.
    struct Retries : base::Object, RMKAsycPhotoDelegate {
        void asycPhotoWillRetry(QVariantMap& captureInfo) override {
            QVariantMap photo = captureInfo[kRMKMediaSessionPropertyPhotoDictionary].toMap();
            photo[kRMKMediaSessionPropertyPartialFilePath] =
                "PartialFiles/" + photo[kRMKMediaSessionPropertyFilePath].toString();
            captureInfo[kRMKMediaSessionPropertyPhotoDictionary] = photo;
        }
    };

    /// Puts a picture before both cameras.
    static void show(const QImage& picture) {
        const QString path = test::scratchPath("scene.png");
        ASSERT_TRUE(picture.save(path, nullptr, 90));
        test::setDeviceValue("camera", "back", path);
    }

    void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            clock.advance(1.0 / 30);
            test::settle();
        }
    }

    /// The photo as it is saved; null when it is not.
    QImage shoot(const QString& name, const QVariantMap& values = {}) {
        runFrames(1);
        EXPECT_TRUE(rig.session->capturePhotoWithInfo(rig.photoInfo(name, values)));
        test::settle();
        return photo(name);
    }

    static QImage photo(const QString& name) { return QImage(RMKMediaPhotoFileOutput::pathOfPhoto(name)); }
    static QStringList stills() { return QDir(RMKAsycPhoto::absoluteAsycTempFolderPath()).entryList(QDir::Files); }

    /// The names of the photos that were announced so.
    QStringList announced(const QString& notification) const {
        QStringList names;
        for (const QVariantMap& info : rig.heard(notification))
            names << info[kRMKMediaSessionPropertyReservedDictionary].toMap()[kReservedItemIDKey].toString();
        return names;
    }

    base::ManualClock clock;
    test::CameraRig rig;
    Retries retries;
    RMKAsycPhoto& saves = RMKAsycPhoto::asycManager();
};
