#include "controls/KQVolumeButtons.h"

#include "platform/device/Hardware.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

namespace {

struct Ear : base::Object, KQVolumeButtonsDelegate {
    void volumeUpButtonPressed(KQVolumeButtons&) override { heard += '+'; }
    void volumeDownButtonPressed(KQVolumeButtons&) override { heard += '-'; }
    std::string heard;
};

TEST(VolumeButtons, HearsBothKeysAtAnyVolumeAndGivesThatVolumeBack) {
    for (const auto& [start, held] : {std::pair(1.0, 0.95), {0.0, 0.05}, {0.4, 0.4}}) {
        device::setVolume(start);
        Ear ear;
        KQVolumeButtons buttons;
        buttons.setDelegate(&ear);
        device::pressVolumeKey(1);
        device::pressVolumeKey(-1);
        EXPECT_DOUBLE_EQ(device::volume(), held);

        ui::Application::instance().suspend();
        EXPECT_DOUBLE_EQ(device::volume(), start);
        ui::Application::instance().resume();
        device::pressVolumeKey(1);
        EXPECT_DOUBLE_EQ(device::volume(), held);
        EXPECT_EQ(ear.heard, "+-+");
    }
}

TEST(VolumeButtons, InvalidatedHoldsTheVolumeSilentlyAndDisabledLetsGo) {
    device::setVolume(0.5);
    Ear ear;
    KQVolumeButtons buttons;
    buttons.setDelegate(&ear);
    buttons.invalidate();
    device::pressVolumeKey(1);
    EXPECT_EQ(device::volume(), 0.5);

    buttons.disable();
    device::pressVolumeKey(1);
    EXPECT_GT(device::volume(), 0.5);
    EXPECT_EQ(ear.heard, "");

    buttons.fire();
    device::pressVolumeKey(-1);
    EXPECT_EQ(ear.heard, "-");
}

TEST(VolumeButtons, ThePreviousScreensListenerLeavesTheNextOneAlone) {
    auto previous = std::make_shared<KQVolumeButtons>();
    Ear ear;
    KQVolumeButtons next;
    next.setDelegate(&ear);
    previous.reset();
    device::pressVolumeKey(1);
    EXPECT_EQ(ear.heard, "+");
}

}  // namespace
