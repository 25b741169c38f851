#pragma once

#include <QString>

/// What an action of the camera screen does. Whoever can do it registers under the id; see RVSequence.
enum RVActionID : unsigned {
    // The root view.
    RVActionOperationViewFadeOut = 0,
    RVActionOperationViewFadeIn = 1,
    RVActionModeControlViewFadeOut = 2,
    RVActionModeControlViewFadeIn = 3,
    RVActionSelectViewMoveIn = 4,  ///< Takes kSelectTargetKey.
    RVActionSelectViewMoveOut = 5,
    RVActionModeSelectViewMoveIn = 6,
    RVActionModeSelectViewMoveOut = 7,
    RVActionCameraCoverIn = 8,
    RVActionCameraCoverOut = 9,
    RVActionUpdateUI = 15,

    // The capture controller.
    RVActionLeaveView = 19,  ///< Takes kTargetViewKey.
    RVActionCapturePhoto = 20,
    RVActionUseFrontFlash = 21,

    // The screen's controller.
    RVActionSwitchCamera = 14,
    RVActionDelayTime = 17,  ///< Only takes its time.
    RVActionInitCamera = 18,
    RVActionSwitchPV = 22,
    RVActionChangeMode = 23,   ///< Takes kModeIDKey.
    RVActionChangeFlash = 24,  ///< Takes kFlashTypeKey.
    RVActionRandEffect = 25,
    RVActionClearEffect = 26,
    RVActionStartRecord = 27,
    RVActionCancelWork = 29,
    RVActionFinishWork = 30,
    RVActionUpdateFocusExposure = 31,
};

namespace camera {

// The keys of an action's data. All their values are numbers.
inline const QString kSelectTargetKey = QStringLiteral("SelectTarget");
inline const QString kTargetViewKey = QStringLiteral("TargetView");
inline const QString kModeIDKey = QStringLiteral("ModeID");
inline const QString kFlashTypeKey = QStringLiteral("FlashType");

/// What the user can choose on the flash buttons.
enum class FlashChoice : unsigned { Off = 0, On = 1, Auto = 2, Torch = 3, FrontOff = 0x10000, FrontOn = 0x10001 };

}  // namespace camera
