#include "screens/gallery/CameraRoll.h"

#include "library/RVAssetsLibrary.h"
#include "platform/base/Dispatch.h"
#include "platform/base/NotificationCenter.h"

namespace gallery {

CameraRoll::~CameraRoll() {
    RVAssetsLibrary::purgeInstance();
}

bool CameraRoll::refresh() {
    using Status = RVCRController::Status;
    if (!std::exchange(requested_, true)) {
        base::runInBackground([self = Weak<CameraRoll>(this)] {
            base::post([self, made = std::make_shared<RVCRController>()] { self.notify(&CameraRoll::adopt, made); });
        });
    }
    if (!controller_ || controller_->status() == Status::Scanning)
        return true;
    if (!std::exchange(stale_, false) && controller_->status() == Status::Ready)
        return false;
    controller_->rescanCR();
    return true;
}

void CameraRoll::adopt(std::shared_ptr<RVCRController> controller) {
    controller_ = std::move(controller);
    const auto scanEnded = [this] {
        scanned();
        // The scan may have missed a change that came while it ran.
        if (stale_)
            refresh();
    };
    base::notifications().addObserver(this, kCameraRollInfoIsUpdated, scanEnded, controller_);
    refresh();
}

}  // namespace gallery
