#include "CameraJourney.h"

#include "library/MediaFolder.h"
#include "library/RVAsynPhotoObserver.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "screens/camera/board/RVPVSwitch.h"
#include "support/SettingsFiles.h"

#include <QDir>

namespace test {

void CameraJourney::useStillScene() {
    base::makeFolder(base::configPath());
    setDeviceValue("camera", "back", writePhoto(base::configPath("scene.jpg"), {320, 240}));
}

void CameraJourney::openCamera() {
    RVConfiguration::instance().cameraEnter = true;
    launch();
    waitUntilReady();
}

void CameraJourney::waitUntilReady() {
    ASSERT_TRUE(waitFor([this] { return camera().cameraView().isUserInteractionEnabled(); }, 10));
}

void CameraJourney::tapPicture(const QString& name) {
    const ui::View* control = findPicture(name);
    ASSERT_TRUE(control) << name.toStdString();
    tap(*control);
    waitUntilReady();
}

void CameraJourney::chooseMode(const QString& name) {
    tapPicture("modeBtn.png");
    tapText(name);
    waitUntilReady();
}

void CameraJourney::pressShutter() {
    tap(board().captureButton());
    waitUntilReady();
}

void CameraJourney::switchSide() {
    tap(board().pvSwitch());
    waitUntilReady();
}

void CameraJourney::waitUntilSaved() {
    ASSERT_TRUE(waitFor([] { return !RVAsynPhotoObserver::instance().isAnyItemStillInProcessing(); }, 10));
}

QStringList CameraJourney::mediaFiles() {
    return QDir(library::mediaPath()).entryList(QDir::Files, QDir::Name);
}

}  // namespace test
