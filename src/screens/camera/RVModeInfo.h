#pragma once

#include "screens/camera/RVSelectViewItem.h"

#include <vector>

enum RVPhotoMode : int {
    RVPhotoModeNormal = 0,  ///< Also the only video mode.
    RVPhotoModeTiltShift = 1,
    RVPhotoModePanorama = 2,
    RVPhotoModeSmileShutter = 3,
    RVPhotoModeTouch = 4,
    RVPhotoModeCountdown = 5,
    RVPhotoModeAntiShake = 6,
    RVPhotoModeColorSplash = 7,
    RVPhotoModeFaceTimer = 8,
    RVPhotoModeNone = 9999,  ///< An entry of the chooser that only closes it.
};

/// One entry of the bundle's list of shooting modes.
class RVModeInfo : public RVSelectViewItem {
public:
    /// The entries that are enabled, in the order in which they are shown.
    static std::vector<RVModeInfo> enabledModes();

    explicit RVModeInfo(const QVariantMap& dictionary = {});

    /// The name of the mode's row in the table of modes.
    const QString& controlClassName() const { return controlClassName_; }

    // The pictures of the capture button, at rest and at work.
    QString photoBtn() const { return photoBtn_ + ".png"; }
    QString photoBtnOn() const { return photoBtn_ + "On.png"; }
    QString videoBtn() const { return videoBtn_ + ".png"; }
    QString videoBtnOn() const { return videoBtn_ + "On.png"; }

private:
    QString controlClassName_;
    QString photoBtn_;
    QString videoBtn_;
};
