#include "screens/camera/actions/Commands.h"

#include "screens/camera/actions/RVSequence.h"

namespace camera::commands {

namespace {

/// Lets the new screen settle before the camera starts.
constexpr double kStartUpPause = 1.5;
/// Lets the other camera deliver a frame before the cover opens.
constexpr double kCameraSwitchPause = 0.3;
/// How far into the front flash the photo is taken.
constexpr double kFrontFlashLead = 0.2;

RVActionPtr animate(RVActionID actionID, QVariantMap data = {}) {
    return std::make_shared<RVViewAnimation>(actionID, std::move(data));
}

RVActionPtr call(RVActionID actionID, QVariantMap data = {}) {
    return std::make_shared<RVCallFunc>(actionID, std::move(data));
}

RVActionPtr callAndPause(RVActionID actionID, double seconds) {
    return std::make_shared<RVCallFunc>(actionID, QVariantMap(), seconds);
}

RVActionPtr showControls() {
    return RVSqawn::sqawnWithAnimIDs({RVActionOperationViewFadeIn, RVActionModeControlViewFadeIn});
}

RVActionPtr hideControls() {
    return RVSqawn::sqawnWithAnimIDs({RVActionOperationViewFadeOut, RVActionModeControlViewFadeOut});
}

void send(std::vector<RVActionPtr> actions) {
    RVSequence::sendActions(std::move(actions));
}

void sendWithExposure(std::vector<RVActionPtr> actions, bool withFrontFlash) {
    actions.push_back(animate(RVActionCameraCoverIn));
    if (withFrontFlash)
        actions.push_back(callAndPause(RVActionUseFrontFlash, kFrontFlashLead));
    actions.push_back(call(RVActionCapturePhoto));
    actions.push_back(animate(RVActionCameraCoverOut));
    send(std::move(actions));
}

}  // namespace

void startUp() {
    send({callAndPause(RVActionDelayTime, kStartUpPause), call(RVActionInitCamera), animate(RVActionCameraCoverIn),
          animate(RVActionCameraCoverOut), call(RVActionUpdateFocusExposure)});
}

void closeCover() {
    send({animate(RVActionCameraCoverIn)});
}

void reopenCover() {
    send({animate(RVActionCameraCoverOut), call(RVActionUpdateFocusExposure)});
}

void leaveFor(RVSceneTag scene) {
    send({call(RVActionCancelWork), animate(RVActionCameraCoverIn),
          call(RVActionLeaveView, {{kTargetViewKey, static_cast<int>(scene)}})});
}

void updateUI() {
    send({call(RVActionUpdateUI)});
}

void switchPhotoVideo() {
    send({call(RVActionCancelWork), animate(RVActionCameraCoverIn), animate(RVActionSelectViewMoveOut),
          animate(RVActionModeSelectViewMoveOut), animate(RVActionOperationViewFadeIn), call(RVActionSwitchPV),
          animate(RVActionCameraCoverOut), call(RVActionUpdateFocusExposure)});
}

void openModeChooser() {
    send({call(RVActionCancelWork), hideControls(), animate(RVActionModeSelectViewMoveIn)});
}

void closeModeChooser() {
    send({animate(RVActionModeSelectViewMoveOut), showControls()});
}

void changeMode(int modeID) {
    send({animate(RVActionCameraCoverIn), animate(RVActionModeSelectViewMoveOut),
          call(RVActionChangeMode, {{kModeIDKey, modeID}}), animate(RVActionOperationViewFadeIn),
          animate(RVActionCameraCoverOut)});
}

void switchCamera() {
    send({animate(RVActionCameraCoverIn), callAndPause(RVActionSwitchCamera, kCameraSwitchPause),
          call(RVActionUpdateUI), animate(RVActionCameraCoverOut), call(RVActionUpdateFocusExposure)});
}

void changeFlash(FlashChoice choice) {
    send({call(RVActionChangeFlash, {{kFlashTypeKey, static_cast<unsigned>(choice)}})});
}

void randomEffect() {
    send({call(RVActionRandEffect)});
}

void clearEffect() {
    send({call(RVActionClearEffect)});
}

void openPicker(int selectTarget) {
    send({hideControls(), animate(RVActionSelectViewMoveIn, {{kSelectTargetKey, selectTarget}})});
}

void closePicker() {
    send({animate(RVActionSelectViewMoveOut), showControls(), call(RVActionUpdateUI)});
}

void closeChooserAndPicker() {
    send({animate(RVActionModeSelectViewMoveOut), animate(RVActionSelectViewMoveOut), showControls(),
          call(RVActionUpdateUI)});
}

void capturePhoto(bool withFrontFlash) {
    sendWithExposure({animate(RVActionSelectViewMoveOut), animate(RVActionModeSelectViewMoveOut),
                      animate(RVActionOperationViewFadeIn)},
                     withFrontFlash);
}

void capturePhotoContinuously(bool withFrontFlash) {
    sendWithExposure({}, withFrontFlash);
}

void beginWork() {
    send({animate(RVActionSelectViewMoveOut), animate(RVActionModeSelectViewMoveOut),
          animate(RVActionOperationViewFadeOut), animate(RVActionModeControlViewFadeIn)});
}

void startRecording() {
    send({call(RVActionUpdateUI), animate(RVActionOperationViewFadeIn), call(RVActionStartRecord)});
}

void showTopBar() {
    send({animate(RVActionOperationViewFadeIn)});
}

void finishWork() {
    send({call(RVActionFinishWork), call(RVActionUpdateUI), animate(RVActionOperationViewFadeIn),
          animate(RVActionModeControlViewFadeIn)});
}

}  // namespace camera::commands
