#pragma once

#include "platform/base/Timer.h"
#include "platform/device/Hardware.h"
#include "platform/ui/View.h"

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

namespace camera {

/// "REC: 01:02:05".
QString recordTimeText(int seconds);

/// What a mode view shows while a movie is recorded: the time without its pauses, and the pause button.
class RecordingOverlay : public ui::PassThroughView {
public:
    explicit RecordingOverlay(const QRectF& frame);

    /// It appears a few seconds into the recording. Its taps are the owner's business.
    ui::Button& pauseButton() const { return *pauseButton_; }
    /// The whole seconds last shown. They outlast stopRecord().
    int videoTime() const { return static_cast<int>(recorded_); }

    void startRecord();
    void stopRecord();
    void pauseRecord();
    void resumeRecord();

    void updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated);

private:
    void runClock();
    void updateRecordTotalTime();
    void showPulse(const QString& picture);

    std::shared_ptr<ui::Button> pauseButton_;
    std::shared_ptr<ui::ImageView> pulse_;
    std::shared_ptr<ui::View> badge_;
    std::shared_ptr<ui::Label> timeLabel_;
    double recorded_ = 0;
    double countedUntil_ = 0;
    base::Timer tick_{this};
    base::Timer pauseButtonDelay_{this};
};

}  // namespace camera
