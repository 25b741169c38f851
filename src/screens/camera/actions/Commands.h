#pragma once

#include "frame/Scene.h"
#include "screens/camera/actions/RVActionID.h"

/// Everything that a control or a mode can ask of the camera screen. Each function sends one sequence of actions and
/// returns at once; the screen runs them in order and takes no touches meanwhile.
namespace camera::commands {

// The screen's own life.
void startUp();
void closeCover();
/// Opens the cover and meters again.
void reopenCover();
/// Cancels the mode's work, closes the cover and goes to another screen.
void leaveFor(RVSceneTag scene);
/// Refreshes the main board, the picker and the top bar.
void updateUI();

// The main board.
void switchPhotoVideo();
void openModeChooser();
void closeModeChooser();
/// Closes the chooser and changes to another mode, behind the cover.
void changeMode(int modeID);

// The top bar and the picker.
void switchCamera();
void changeFlash(FlashChoice choice);
void randomEffect();
void clearEffect();
/// Takes the number of an RVSelectTarget.
void openPicker(int selectTarget);
void closePicker();
void closeChooserAndPicker();

// The modes.
void capturePhoto(bool withFrontFlash);
/// Leaves the panels and bars as they are.
void capturePhotoContinuously(bool withFrontFlash);
/// Clears the screen for a mode that is armed.
void beginWork();
void startRecording();
void showTopBar();
/// Returns the mode to idle and brings its controls back.
void finishWork();

}  // namespace camera::commands
