#include "capture/RMKMediaCommand.h"
#include "capture/analysis/RMKCaptureDataCache.h"
#include "capture/layers/LayerSettings.h"
#include "capture/outputs/RMKImageProperties.h"
#include "platform/base/PropertyList.h"
#include "platform/image/Codec.h"

namespace {

/// Red tells the column and green the row.
RMKMemObject ramp(QSize size, int step) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x * step, y * step, 0));
    }
    return RMKMemObject(picture);
}

TEST(MemObject, ScalesSmoothlyToMultiplesOfFourOrQuicklyByLeavingOut) {
    const RMKMemObject source = ramp({10, 6}, 20);
    const QImage doubled = source.withScale(2).image();
    EXPECT_EQ(doubled.size(), QSize(20, 12));
    EXPECT_EQ(doubled.pixel(3, 5), qRgb(30, 50, 0));
    EXPECT_EQ(doubled.pixel(19, 5), qRgb(180, 50, 0));
    EXPECT_EQ(doubled.pixel(19, 11), qRgb(180, 100, 0));
    EXPECT_EQ(source.withScale(0.9f).imageSize(), QSize(8, 4));
    EXPECT_EQ(source.withScale(1).mem(), source.mem());
    EXPECT_TRUE(source.withScale(0.5).isEmpty());
    EXPECT_TRUE(RMKMemObject().withScale(2).isEmpty());

    EXPECT_EQ(source.withLowScale(0.5).image(), ramp({5, 3}, 40).image());
    EXPECT_TRUE(source.withLowScale(1.5).isEmpty());
}

TEST(DataCache, KeepsTheNewestFrames) {
    RMKCaptureDataCache cache(5, 2);
    for (int width = 1; width <= 7; ++width)
        cache.addMemObject(RMKMemObject(QSize(width, 1)));
    EXPECT_EQ(cache.count(), 5);
    EXPECT_EQ(cache.nextMemObject().imageSize().width(), 7);
    EXPECT_TRUE(cache.nextMemObject().isEmpty());

    for (int width = 1; width <= 7; ++width)
        cache.addMemObject2(RMKMemObject(QSize(width, 1)));
    EXPECT_EQ(cache.nextMemObject2().imageSize().width(), 6);
    EXPECT_EQ(cache.count(), 2);
    cache.skip(3);
    EXPECT_EQ(cache.count(), 0);
}

TEST(LayerSettings, SurviveAPropertyList) {
    const capture::LayerSettings settings{
        15,        {0.25, 0.75},    2, 3,       1.5, 2.5, true, true, 0.25, 1, 0.75, {0.125, 1}, true,
        {1, 0.25}, {10, 20, 30, 2}, 2, {-3, 7}, 12,  45,  2};
    const QVariantMap stored = base::parsePlist(*base::serializePlist(settings.toDictionary())).toMap();
    EXPECT_EQ(stored["RMKMediaImport_DecolorSelected"], "30,20,10,2");
    EXPECT_TRUE(capture::LayerSettings::fromDictionary(stored) == settings);
    EXPECT_TRUE(AColorFromNSString("1,2,3") == tag_ACOLOR());
    EXPECT_TRUE(APosFromNSString("5") == AME_POS());
}

TEST(MediaCommand, IsArchivedWithoutItsRightToBeSaved) {
    const auto restored = RMKMediaCommand::fromArchive(RMKMediaCommand{1, {{"a", "b"}}, true}.archive());
    EXPECT_EQ(restored.type, 1);
    EXPECT_EQ(restored.info["a"], "b");
    EXPECT_FALSE(restored.canSave);
}

TEST(ImageProperties, AFixSurvivesAJpegWithItsSpeedInKilometresAnHour) {
    const QDateTime moment({2024, 2, 29}, {23, 59, 58, 250}, Qt::UTC);
    RMKImageProperties written;
    written.setGPSLocation({image::Metadata::Position{-33.5, -70.25}, -12, 10, std::nullopt, moment});
    const QByteArray jpeg = image::encodeJpeg(image::Image(ramp({8, 8}, 1).image()), 0.5, written.properties());

    const RMKImageProperties read(*image::metadataOfData(jpeg));
    const capture::Fix fix = read.getGpsLocation();
    EXPECT_DOUBLE_EQ(fix.coordinate->latitude, -33.5);
    EXPECT_DOUBLE_EQ(fix.coordinate->longitude, -70.25);
    EXPECT_EQ(fix.altitude, -12);
    EXPECT_EQ(fix.timestamp, moment);
    EXPECT_EQ(read.properties().gps[image::tag::kSpeed].toDouble(), 36);
    EXPECT_FALSE(read.properties().gps.contains(image::tag::kTrack));
}

}  // namespace
