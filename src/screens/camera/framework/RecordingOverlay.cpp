#include "screens/camera/framework/RecordingOverlay.h"

#include "common/ImageTools.h"
#include "common/ViewTools.h"
#include "platform/base/Clock.h"
#include "platform/base/Text.h"
#include "platform/ui/Button.h"
#include "screens/camera/board/Decor.h"

namespace camera {
namespace {

constexpr double kTick = 0.2;
constexpr double kPauseButtonDelay = 3;
constexpr double kMoveDuration = 0.5;
constexpr QRectF kPulseBounds{0, 0, 72, 72};
const QString kBlink = QStringLiteral("blink");

struct Places {
    QPointF badge;
    QPointF pauseButton;
};

/// The badge is at the top and the button at the bottom, as the device is held.
Places placesFor(device::Orientation held) {
    switch (held) {
    case device::Orientation::Portrait: return {{35, 384}, {899, 384}};
    case device::Orientation::PortraitUpsideDown: return {{904, 384}, {50, 384}};
    case device::Orientation::LandscapeRight: return {{474.5, 733}, {474.5, 110}};
    default: return {{474.5, 35}, {474.5, 658}};
    }
}

}  // namespace

QString recordTimeText(int seconds) {
    return base::format("REC: %02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

RecordingOverlay::RecordingOverlay(const QRectF& frame) : PassThroughView(frame) {
    const Places places = placesFor(device::Orientation::LandscapeLeft);
    pauseButton_ = add<ui::Button>(rectAround(places.pauseButton, {80, 80}));
    pauseButton_->setImageInsets({6, -15, 0, 0});
    pauseButton_->setHidden(true);

    pulse_ = add<ui::ImageView>(rectAround(bounds().center(), {0, 0}));
    pulse_->setAlpha(0);

    badge_ = add<View>(rectAround(places.badge, {100, 24}));
    badge_->setBackgroundColor(QColor(0, 0, 0, 128));
    badge_->setCornerRadius(5);
    badge_->setUserInteractionEnabled(false);
    badge_->setHidden(true);
    timeLabel_ = badge_->add<ui::Label>(badge_->bounds());
    timeLabel_->setFont(ui::font(12));
    timeLabel_->setAlignment(Qt::AlignHCenter);
}

void RecordingOverlay::startRecord() {
    recorded_ = 0;
    timeLabel_->setText(recordTimeText(0));
    badge_->setHidden(false);
    runClock();
    pauseButtonDelay_.start(kPauseButtonDelay, [this] { pauseButton_->setHidden(false); });
}

void RecordingOverlay::stopRecord() {
    tick_.stop();
    pauseButtonDelay_.stop();
    timeLabel_->removeAnimation(kBlink);
    badge_->setHidden(true);
    pauseButton_->setHidden(true);
}

void RecordingOverlay::pauseRecord() {
    tick_.stop();
    updateRecordTotalTime();
    pauseButton_->setImage(rvImageNamed("RecordResume.png"));
    timeLabel_->addAnimation(kBlink,
                             {.timing = {.duration = 0.5, .repeatCount = ui::kForever, .autoreverses = true},
                              .apply = [](ui::Appearance& look, double progress) { look.alpha = 1 - progress; }});
    showPulse("touchPause.png");
}

void RecordingOverlay::resumeRecord() {
    runClock();
    showPulse("touchRecord.png");
}

void RecordingOverlay::runClock() {
    pauseButton_->setImage(rvImageNamed("RecordPause.png"));
    timeLabel_->removeAnimation(kBlink);
    countedUntil_ = base::now();
    tick_.startRepeating(kTick, [this] { updateRecordTotalTime(); });
}

void RecordingOverlay::updateRecordTotalTime() {
    const double now = base::now();
    recorded_ += now - std::exchange(countedUntil_, now);
    timeLabel_->setText(recordTimeText(videoTime()));
}

void RecordingOverlay::showPulse(const QString& picture) {
    const auto setShown = [this](bool shown) {
        pulse_->setBounds(shown ? kPulseBounds : QRectF());
        pulse_->setAlpha(shown ? 1 : 0);
    };
    pulse_->setImage(rvImageNamed(picture));
    pulse_->removeAllAnimations();
    setShown(false);
    const auto shrink = [setShown](bool finished) {
        if (finished)
            ui::animate(0.5, std::bind_front(setShown, false));
    };
    ui::animate(0.8, std::bind_front(setShown, true), base::tied(this, shrink));
}

void RecordingOverlay::updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) {
    ui::animateIf(animated, kMoveDuration, [&] {
        badge_->setCenter(placesFor(to).badge);
        pauseButton_->setCenter(placesFor(to).pauseButton);
    });
    for (const auto& view : subviews())
        common::updateOrientation(*view, from, to, animated);
}

}  // namespace camera
