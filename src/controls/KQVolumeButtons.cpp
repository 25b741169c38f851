#include "controls/KQVolumeButtons.h"

#include "common/RVEventMgr.h"
#include "platform/device/Hardware.h"
#include "platform/ui/Application.h"

namespace {

/// At an end stop one of the keys would change nothing, and so could not be heard.
constexpr double kEndStopMargin = 0.05;

/// The device has room for one listener, and screens overlap during a transition.
const KQVolumeButtons* listener = nullptr;

double awayFromEndStops(double volume) {
    if (volume == 0)
        return kEndStopMargin;
    return volume == 1 ? 1 - kEndStopMargin : volume;
}

}  // namespace

KQVolumeButtons::KQVolumeButtons() {
    takeVolume();
    RVEventMgr::Register(
        this, [this] { giveVolumeBack(); }, ui::kWillResignActive);
    RVEventMgr::Register(
        this,
        [this] {
            if (armed_)
                takeVolume();
        },
        ui::kDidBecomeActive);
}

KQVolumeButtons::~KQVolumeButtons() {
    stopListening();
}

void KQVolumeButtons::fire() {
    armed_ = true;
    reports_ = true;
    if (listener != this)
        takeVolume();
}

void KQVolumeButtons::disable() {
    armed_ = false;
    stopListening();
}

void KQVolumeButtons::takeVolume() {
    device::setVolumeListener({});
    userVolume_ = device::volume();
    launchVolume_ = awayFromEndStops(userVolume_);
    device::setVolume(launchVolume_);
    startListening();
}

void KQVolumeButtons::giveVolumeBack() {
    if (listener != this)
        return;
    stopListening();
    device::setVolume(userVolume_);
}

void KQVolumeButtons::startListening() {
    listener = this;
    device::setVolumeListener(base::tied(this, [this](double volume) { volumeDidChange(volume); }));
}

void KQVolumeButtons::stopListening() {
    if (listener != this)
        return;
    listener = nullptr;
    device::setVolumeListener({});
}

void KQVolumeButtons::volumeDidChange(double volume) {
    // Putting the volume back is heard here too, as a change to the launch volume.
    if (volume == launchVolume_)
        return;
    device::setVolume(launchVolume_);
    if (reports_) {
        delegate_.notify(volume > launchVolume_ ? &KQVolumeButtonsDelegate::volumeUpButtonPressed
                                                : &KQVolumeButtonsDelegate::volumeDownButtonPressed,
                         *this);
    }
}
