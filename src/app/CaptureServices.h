#pragma once

#include "capture/saving/RMKAsycPhoto.h"

namespace ui {
class Alert;
}

namespace app {

/// Joins the capture engine to the application: its configuration, and its save queue to the media library. It tells
/// the user of the saves that the disk did not take, and of new items that the album did not.
class CaptureServices : public base::Object, public RMKAsycPhotoDelegate {
public:
    /// Needs the director's context and the open database. It takes up the saves that an earlier run left.
    void start();

    /// Completes or removes the records that an earlier run left unfinished, unless their save is still to come.
    static void settleLeftoverItems();

private:
    void asycPhotoWillRetry(QVariantMap& captureInfo) override;
    /// On whatever screen is on show, since saves outlast the camera's. A burst that fails is reported once: while
    /// the alert in `shown` is up, another is not added.
    static void reportFailure(const QString& message, Weak<ui::Alert>& shown);

    Weak<ui::Alert> failureAlert_;
    Weak<ui::Alert> albumAlert_;
};

}  // namespace app
