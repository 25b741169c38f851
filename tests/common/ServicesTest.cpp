#include "common/DeviceInfo.h"
#include "common/RVAccelerometerManager.h"
#include "common/RVAccurateLocation.h"
#include "common/RVEventMgr.h"
#include "common/RVKLocationManager.h"
#include "platform/base/Clock.h"
#include "platform/base/UserDefaults.h"
#include "support/SettingsFiles.h"

namespace {

using device::Orientation;

TEST(EventBus, RegistersEachTripleOnce) {
    base::Object target;
    base::Object sender;
    int heard = 0;
    const auto hear = [&] { ++heard; };
    RVEventMgr::Register(&target, hear, "Event");
    RVEventMgr::Register(&target, hear, "Event");
    RVEventMgr::Register(&target, hear, "Event", &sender);
    RVEventMgr::FireEvent(&sender, "Event");
    EXPECT_EQ(std::exchange(heard, 0), 2);

    RVEventMgr::Unregister(&target);
    RVEventMgr::Register(&target, hear, "Event");
    RVEventMgr::FireEvent(&sender, "Event");
    EXPECT_EQ(heard, 1);
}

template <int Kind>
struct Subscriber : base::Object, RVAccelerometerManagerDelegate {
    void rvaccelerometerDidAccelerate(const device::Acceleration&) override { ++samples; }
    int samples = 0;
};

TEST(AccelerometerHub, ServesOneSubscriberOfAClassAtItsOwnInterval) {
    base::ManualClock clock;
    auto& hub = RVAccelerometerManager::instance();
    Subscriber<0> slow;
    Subscriber<1> replaced;
    Subscriber<1> quick;
    hub.addDelegate(&slow, 1);
    hub.addDelegate(&replaced, 0.05);
    hub.addDelegate(&quick, 0.05);
    hub.removeDelegate(&replaced);
    clock.advance(2.05);
    EXPECT_EQ(slow.samples, 2);
    EXPECT_EQ(replaced.samples, 0);
    EXPECT_EQ(quick.samples, 40);

    hub.removeDelegate(&quick);
    clock.advance(1);
    EXPECT_EQ(slow.samples, 3);
    EXPECT_EQ(quick.samples, 40);
}

TEST(DeviceInfo, ReadsTheOrientationFromGravity) {
    for (const auto orientation : {Orientation::Portrait, Orientation::PortraitUpsideDown, Orientation::LandscapeLeft,
                                   Orientation::LandscapeRight}) {
        device::setOrientation(orientation);
        device::tilt(20);
        EXPECT_EQ(common::orientationOfAcceleration(device::acceleration()), orientation);
        device::tilt(25);
        EXPECT_EQ(common::orientationOfAcceleration(device::acceleration()), std::nullopt);
    }
    EXPECT_DOUBLE_EQ(common::angleBetweenOrientations(Orientation::LandscapeLeft, Orientation::Portrait), -M_PI / 2);
    EXPECT_DOUBLE_EQ(common::angleBetweenOrientations(Orientation::LandscapeRight, Orientation::Portrait), M_PI / 2);
    EXPECT_EQ(common::angleBetweenOrientations(Orientation::FaceUp, Orientation::LandscapeLeft), 0);
}

TEST(DeviceInfo, OnlyAFirstLanguageOfSimplifiedChineseCountsAsChinese) {
    for (const auto& [languages, chinese] : {std::pair{QStringList{"zh-Hans", "en"}, true},
                                             {{"ZH-HANS"}, true},
                                             {{"zh-Hant", "zh-Hans"}, false},
                                             {{"fr", "zh-Hans"}, false},
                                             {{"en-GB"}, false}}) {
        base::UserDefaults::standard().setValue("AppleLanguages", languages);
        EXPECT_EQ(common::isCurrentLanguageChinese(), chinese) << languages.join(',').toStdString();
    }
}

void placeDevice() {
    test::setDeviceValue("location", "latitude", "43.2");
    test::setDeviceValue("location", "longitude", "-4.85");
}

TEST(Location, AFixGoesStaleOnlyOnceLocatingHasStopped) {
    base::ManualClock clock;
    placeDevice();
    auto& manager = RVKLocationManager::sharedInstance();
    EXPECT_FALSE(manager.location());
    manager.startLocate();
    clock.advance(500);
    manager.stopLocate();
    clock.advance(119);
    EXPECT_TRUE(manager.location());
    clock.advance(2);
    EXPECT_FALSE(manager.location());
}

struct LocationLog : base::Object, RVAccurateLocationDelegate {
    void didBegginLoaction() override { text += "begin "; }
    void didUpdateLocation(const device::Location&) override { text += "fix "; }
    void didGetAddress(const QString& address) override { text += address.toStdString(); }
    void didFailToGetAddress() override { text += "no address"; }
    void didFailToLocateUser() override { text += "lost"; }
    std::string text;
};

TEST(Location, ReportsAsFarAsTheDeviceFileGoes) {
    base::ManualClock clock;
    LocationLog log;
    auto& service = RVAccurateLocation::instance();
    service.setDelegate(&log);
    const auto run = [&] {
        service.start();
        service.start();
        clock.advance(1);
        return std::exchange(log.text, {});
    };
    EXPECT_EQ(run(), "begin lost");
    placeDevice();
    EXPECT_EQ(run(), "begin fix no address");
    test::setDeviceValue("location", "place", "Cabrales, Asturias");
    EXPECT_EQ(run(), "begin fix Cabrales, Asturias");
}

}  // namespace
