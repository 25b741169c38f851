#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/NotificationCenter.h"
#include "platform/device/CrashReporter.h"
#include "platform/device/Hardware.h"
#include "platform/device/Location.h"
#include "platform/device/SettingsFile.h"
#include "platform/device/Usage.h"
#include "support/SettingsFiles.h"

#include <QDir>

namespace device {
namespace {

TEST(SettingsFile, TakesValuesAsTheyStand) {
    base::writeFile(services().path(), "; note\r\n[a]\r\n key = x,y;z=1 \r\nnonsense\n[b]\nkey=first\nkey=~/北京\n");
    EXPECT_EQ(services().text("a", "key"), "x,y;z=1");
    EXPECT_EQ(services().filePath("b", "key"), QDir::homePath() + "/北京");
    EXPECT_EQ(services().text("c", "key"), "");
    EXPECT_EQ(deviceFile().text("a", "key"), "");
}

TEST(SettingsFile, ABadValueIsNamedOnceAndCountsAsAbsent) {
    static QStringList messages;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
    test::setDeviceValue("location", "longitude", "-4.85");
    for (const char* latitude : {"north", "91", "nan"}) {
        test::setDeviceValue("location", "latitude", latitude);
        EXPECT_FALSE(currentLocation()) << latitude;
    }
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains("latitude"));

    test::setDeviceValue("location", "latitude", "43.2");
    EXPECT_EQ(currentLocation().value().longitude, -4.85);
}

TEST(SettingsFile, AFileThatIsNoIniFileGivesOneMessage) {
    static QStringList messages;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
    QByteArray content;
    for (int line = 0; line < 100; ++line)
        content += QByteArray("\x89PNG\0\x1a", 6) + QByteArray::number(line) + '\n';
    base::writeFile(deviceFile().path(), content + "[location]\nplace=Fuente Dé\n");
    EXPECT_EQ(placeName(), "Fuente Dé");
    EXPECT_EQ(currentLocation(), std::nullopt);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_THAT(messages.first().toStdString(), testing::HasSubstr("line 1 "));
}

TEST(CrashReport, ADamagedLineOfTheMemoryMapNamesNoImage) {
    const auto report = device::CrashReport::parse("signal b\nframe 500\nmap\n"
                                                   "1000-2000 r-xp 00000000 08:01 1 /usr/bin/glimmora\n"
                                                   "9000-3000 r-xp 00000000 08:01 2 /usr/lib/libc.so.6\n"
                                                   "4000-ffff r-xp 00000000 08:01 3 /usr/lib/libm.so.6\n"
                                                   "4000-3000 r-xp 00000000 08:01 3 /usr/lib/libm.so.6\n");
    ASSERT_TRUE(report);
    EXPECT_EQ(report->imageAt(0x500), nullptr);
    EXPECT_EQ(report->imageAt(0x1800)->name, "/usr/bin/glimmora");
    EXPECT_EQ(report->imageAt(0x8000)->name, "/usr/lib/libm.so.6");
    EXPECT_EQ(report->imageAt(0x10000), nullptr);
}

TEST(Hardware, GravityFollowsTurnsAndTilts) {
    int changes = 0;
    const base::Object observer;
    base::notifications().addObserver(&observer, kOrientationDidChange, [&] { ++changes; });
    EXPECT_NEAR(acceleration().x, -1, 1e-9);
    tilt(90);
    EXPECT_NEAR(acceleration().y, -1, 1e-9);

    setOrientation(Orientation::LandscapeRight);
    setOrientation(Orientation::LandscapeRight);
    EXPECT_NEAR(acceleration().x, 1, 1e-9);
    EXPECT_EQ(changes, 1);
}

TEST(Hardware, AShakeIsViolentAndThenOver) {
    base::ManualClock clock;
    shake();
    double largestStep = 0;
    for (int sample = 0; sample < 20; ++sample) {
        const double before = acceleration().z;
        clock.advance(0.05);
        largestStep = std::max(largestStep, std::abs(acceleration().z - before));
    }
    EXPECT_GT(largestStep, 2);
    EXPECT_EQ(acceleration().z, 0);
}

TEST(Hardware, TheVolumeListenerMaySetTheVolumeBack) {
    std::vector<double> heard;
    setVolumeListener([&](double level) {
        setVolumeListener({});
        setVolume(0.5);
        heard.push_back(level);
    });
    pressVolumeKey(1);
    EXPECT_THAT(heard, testing::ElementsAre(testing::Gt(0.5)));
    EXPECT_EQ(volume(), 0.5);
}

TEST(Usage, TheLogIsBounded) {
    for (int event = 0; event < 100; ++event)
        logEvent("Filler", {{"text", QString(kUsageLogLimit / 16, 'x')}});
    logEvent("Rate", {{"Rate", "HomeRate"}});
    EXPECT_TRUE(base::readFile(usageLogPath())->contains(R"({"Rate":"HomeRate"})"));
    EXPECT_LT(base::fileSize(usageLogPath()) + base::fileSize(usageLogPath() + ".1"), 3 * kUsageLogLimit);
}

}  // namespace
}  // namespace device
