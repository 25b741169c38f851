#include "screens/share/composer/PositionRow.h"

#include "common/ImageTools.h"
#include "platform/base/Log.h"
#include "platform/device/Usage.h"
#include "screens/share/Notices.h"

namespace share {
namespace {

constexpr double kTimeout = 15;
constexpr double kButtonWidth = 40;
constexpr double kGap = 3;
constexpr double kWidestText = 600;
constexpr double kTextHeight = 40;
/// The text and the clear button stand a little lower than the switch, whose picture makes up for it.
constexpr double kTextDrop = 5;
constexpr double kClearButtonDrop = 6;

}  // namespace

PositionRow::PositionRow(const QRectF& frame)
    : PassThroughView(frame), gpsButton_(add<ui::Button>(QRectF(0, 0, kButtonWidth, kHeight))),
      gpsInfoLabel_(add<ui::Label>()), gpsDetailButton_(add<ui::Button>(QRectF(0, 0, kButtonWidth, kHeight))) {
    gpsButton_->setExclusiveTouch(true);
    gpsButton_->onTap(this, [this] { gpsButtonClicked(); });
    gpsInfoLabel_->setFont(ui::font(15));
    gpsInfoLabel_->setNumberOfLines(2);
    gpsInfoLabel_->setMinimumScale(0.2);
    gpsDetailButton_->setImage(rvImageNamed("RVKFeature_CleanGPS.png"));
    gpsDetailButton_->setExclusiveTouch(true);
    gpsDetailButton_->onTap(this, [this] { stopLocating(State::Off); });
    enter(State::Off, {});
}

std::optional<Position> PositionRow::position() const {
    return state_ == State::Found ? std::optional(position_) : std::nullopt;
}

void PositionRow::gpsButtonClicked() {
    device::logEvent("Share_GPSButtonClick");
    RVAccurateLocation& service = RVAccurateLocation::instance();
    service.setDelegate(this);
    if (state_ == State::Locating || state_ == State::Found) {
        stopLocating(State::Off);
    } else if (service.locationServiceEnabled()) {
        service.start();
        enter(State::Locating, localized("Achieving geographic information…"));
    } else {
        enter(State::Off, {});
        showNotice("Please enable positioning", localized("Enable positioning here:") + '\n' +
                                                    localized("Settings -> General -> Location Services -> Glimmora"));
    }
}

void PositionRow::didBegginLoaction() {
    timeout_.start(kTimeout, [this] { gpsInfoError(); });
}

void PositionRow::didUpdateLocation(const device::Location& location) {
    position_.latitude = location.latitude;
    position_.longitude = location.longitude;
}

void PositionRow::didGetAddress(const QString& address) {
    if (state_ != State::Locating)
        return;
    if (address.isEmpty())
        return gpsInfoError();
    position_.address = address;
    stopLocating(State::Found, address);
}

void PositionRow::gpsInfoError() {
    if (state_ != State::Locating)
        return;
    base::logWarning("GpsError!!!");
    stopLocating(State::Failed, localized("Cannot get current location"));
}

void PositionRow::stopLocating(State outcome, const QString& text) {
    timeout_.stop();
    RVAccurateLocation::instance().stop();
    enter(outcome, text);
}

void PositionRow::enter(State state, const QString& text) {
    state_ = state;
    const bool isOn = state == State::Locating || state == State::Found;
    gpsButton_->setImage(rvImageNamed(isOn ? "GPSIconOn.png" : "GPSIconOff.png"));
    gpsInfoLabel_->setHidden(state == State::Off);
    gpsDetailButton_->setHidden(state == State::Off);

    gpsInfoLabel_->setText(text);
    gpsInfoLabel_->setFrame({kButtonWidth + kGap, (kHeight - kTextHeight) / 2 + kTextDrop,
                             ui::textSize(text, gpsInfoLabel_->font(), kWidestText).width(), kTextHeight});
    gpsDetailButton_->setOrigin({gpsInfoLabel_->frame().right() + kGap, kClearButtonDrop});
}

}  // namespace share
