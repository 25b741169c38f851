#include "platform/image/Canvas.h"
#include "platform/image/Codec.h"
#include "support/Exiftool.h"
#include "support/Paths.h"
#include "support/Process.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <gtest/gtest-spi.h>

namespace image {
namespace {

/// 32 x 16: red, green in the upper half, blue, white in the lower.
Image quarters() {
    Canvas canvas({32, 16});
    canvas.fill(Qt::white);
    canvas.painter().fillRect(0, 0, 16, 8, Qt::red);
    canvas.painter().fillRect(16, 0, 16, 8, Qt::green);
    canvas.painter().fillRect(0, 8, 16, 8, Qt::blue);
    return canvas.finish();
}

QImage drawn(const Image& picture, QSizeF size) {
    Canvas canvas(size);
    canvas.draw(picture);
    return canvas.finish().bitmap();
}

QString saved(const QString& name, const QByteArray& data) {
    QFile file(test::scratchPath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
    return file.fileName();
}

TEST(Image, EveryOrientationSurvivesAFileAndIsShownAsOtherReadersShowIt) {
    for (int value = 1; value <= 8; ++value) {
        SCOPED_TRACE(value);
        const Orientation orientation = orientationFromExif(value);
        const QString path = saved("misnamed.png", encodeJpeg(quarters().withOrientation(orientation), 1));
        QImageReader reader(path, "jpeg");
        reader.setAutoTransform(true);
        const QImage expected = reader.read();

        const Image picture = Image::fromFile(path);
        EXPECT_EQ(picture.orientation(), orientation);
        EXPECT_EQ(pixelSizeOfFile(path), expected.size());
        EXPECT_EQ(picture.upright().bitmap(), expected);
        EXPECT_EQ(drawn(picture, picture.size()).convertToFormat(expected.format()), expected);
        EXPECT_EQ(Image::fromFile(path, expected.size() / 2).pixelSize(), expected.size() / 2);
    }
}

TEST(Image, CapsKeepTheirSizeAndTheMiddleStretchesOrRepeats) {
    const QImage stretched = drawn(quarters().stretchable(20, 0), {100, 16});
    EXPECT_EQ(stretched.pixelColor(15, 2), QColor(Qt::red));
    EXPECT_EQ(stretched.pixelColor(16, 2), QColor(Qt::green));
    EXPECT_EQ(stretched.pixelColor(50, 12), QColor(Qt::white));

    const QImage tiled = drawn(Image(quarters().bitmap(), 2).tiled(), {40, 20});
    EXPECT_EQ(tiled.pixelColor(19, 9), QColor(Qt::red));
    EXPECT_EQ(tiled.pixelColor(35, 14), QColor(Qt::blue));

    EXPECT_EQ(drawn(quarters().stretchable(99, 99), {100, 100}).pixelColor(50, 50).alpha(), 255);
}

TEST(Image, FineDetailIsAveragedWhenDrawnSmall) {
    QImage stripes(512, 512, QImage::Format_RGB32);
    stripes.fill(Qt::black);
    for (int y = 0; y < 512; y += 8)
        std::fill_n(stripes.scanLine(y), 2 * stripes.bytesPerLine(), 255);
    EXPECT_NEAR(drawn(Image(stripes), {32, 32}).pixelColor(9, 9).red(), 64, 3);
}

TEST(Image, ComesFromTheBundleAtItsScaleAndOnlyOnce) {
    const Image picture = Image::named("defaultThumb.png");
    EXPECT_EQ(picture.size(), QSizeF(148, 148));
    EXPECT_EQ(picture.scale(), 2);
    EXPECT_EQ(Image::named("defaultThumb.png"), picture);
    EXPECT_TRUE(Image::exists("defaultThumb"));
    EXPECT_FALSE(Image::exists("nothing.png"));
    EXPECT_NONFATAL_FAILURE(Image::named("nothing.png"), "nothing.png");
}

TEST(Canvas, RoundsUpMasksAndDrawsIntoTheCallersMemory) {
    EXPECT_EQ(Canvas({88.89, 50}).finish().size(), QSizeF(89, 50));
    for (const QSizeF size : {QSizeF(0, 5), QSizeF(1e9, 1e9), QSizeF(NAN, 4)})
        EXPECT_TRUE(Canvas(size).finish().isNull());

    std::array<uchar, 8> memory{};
    Canvas canvas(memory.data(), {2, 1}, 8);
    canvas.painter().fillRect(0, 0, 1, 1, QColor(255, 0, 0, 128));
    const Image half = canvas.finish();
    EXPECT_THAT(memory, testing::ElementsAre(0, 0, 128, 128, 0, 0, 0, 0));
    memory.fill(0);

    const QImage masked = quarters().masked(half).bitmap();
    EXPECT_EQ(masked.pixelColor(1, 1).alpha(), 128);
    EXPECT_EQ(masked.pixelColor(30, 1).alpha(), 0);
}

TEST(Codec, BadInputGivesNothing) {
    QByteArray huge = encodeJpeg(quarters());
    const qsizetype frameHeader = huge.indexOf("\xFF\xC0");
    qToBigEndian<quint32>(0x70007000, huge.data() + frameHeader + 5);
    for (const QByteArray& data : {QByteArray(), QByteArray("not a picture"), encodePng(quarters()).left(20), huge}) {
        EXPECT_TRUE(Image::fromData(data).isNull());
        EXPECT_FALSE(pixelSizeOfData(data));
    }
    EXPECT_FALSE(metadataOfData("not a picture"));
    EXPECT_FALSE(metadataOfFile("/no/such/file"));
    EXPECT_TRUE(encodeJpeg({}).isEmpty());
}

TEST(Codec, APictureMustReachItsEndButMayGoOnAfterIt) {
    QByteArray withEndMarkInAComment = encodeJpeg(quarters());
    withEndMarkInAComment.insert(2, QByteArray::fromHex("fffe0004ffd9"));
    for (const QByteArray& whole : {withEndMarkInAComment, encodePng(quarters())}) {
        EXPECT_FALSE(Image::fromData(whole + "a camera's own data").isNull());
        EXPECT_TRUE(Image::fromData(whole.chopped(14)).isNull());
        EXPECT_FALSE(pixelSizeOfData(whole.chopped(14)));
    }
}

TEST(Metadata, IsReadBackByUsAndByExiftool) {
    const Metadata written{
        .tiff = {{tag::kMake, "Maker"}, {tag::kOrientation, 6}},
        .exif = {{tag::kMakerNote, "12,1030"}, {tag::kDateTimeOriginal, "2013:05:06 07:08:09"}, {"FNumber", 2.4}},
        .gps = {{tag::kLatitude, 33.8568},
                {tag::kLatitudeRef, "S"},
                {tag::kLongitude, 70.5},
                {tag::kLongitudeRef, "W"},
                {tag::kAltitudeRef, "1"},
                {tag::kTimeStamp, "23:59:58.123456"}}};
    const QByteArray png = encodePng(quarters(), written);
    for (const QByteArray& data :
         {encodeJpeg(quarters(), 0.9, written), png, withMetadata(png, metadataOfData(png).value())}) {
        const QString path = saved("tagged", data);
        EXPECT_EQ(test::validationWarningsOfData(data).toStdString(), "");
        const QStringList arguments{"-n", "-s3", "-Make", "-Orientation", "-FNumber", "-Composite:GPSLatitude", path};
        EXPECT_EQ(test::run("exiftool", arguments).output.toStdString(), "Maker\n1\n2.4\n-33.8568\n");

        const Metadata read = metadataOfFile(path).value();
        EXPECT_EQ(read.exif[tag::kMakerNote], "12,1030");
        EXPECT_EQ(read.gps[tag::kTimeStamp], "23:59:58.123456");
        EXPECT_EQ(read.gps[tag::kAltitudeRef].toInt(), 1);
        EXPECT_EQ(read.dateTaken(), QDateTime({2013, 5, 6}, {7, 8, 9}));
        EXPECT_NEAR(read.position().value().longitude, -70.5, 1e-7);
        EXPECT_EQ(Image::fromData(data).size(), QSizeF(32, 16));
    }
}

TEST(Metadata, EveryJpegCarriesWhatAStandardReaderRequires) {
    const Metadata cameras{
        .tiff = {{tag::kMake, "Maker"}, {"XResolution", 300}, {"YResolution", 300}, {"ResolutionUnit", 2}},
        .exif = {{"ExposureTime", 0.01}, {"ColorSpace", 1}, {tag::kPixelXDimension, 4000}},
        .gps = {{tag::kLatitude, 43.2}, {tag::kLatitudeRef, "N"}}};
    const QByteArray plain = encodeJpeg(quarters());
    const std::vector<std::pair<const char*, QByteArray>> pictures{
        {"plain", plain},
        {"turned", encodeJpeg(quarters().withOrientation(Orientation::Right))},
        {"tagged", encodeJpeg(quarters(), 0.8, cameras)},
        {"retagged", withMetadata(plain, cameras)},
        {"tags taken away", withMetadata(encodeJpeg(quarters(), 0.8, cameras), {})},
    };
    for (const auto& [name, jpeg] : pictures) {
        SCOPED_TRACE(name);
        const QString path = saved("validated.jpg", jpeg);
        EXPECT_EQ(test::validationWarnings(path).toStdString(), "");
        const auto read = metadataOfFile(path).value();
        EXPECT_EQ(read.exif.value(tag::kPixelXDimension), 32);
        EXPECT_EQ(read.exif.value(tag::kPixelYDimension), 16);
        // The JFIF header and the tags give one resolution, a camera's own where it gave one.
        const QString resolution = name == std::string("tagged") || name == std::string("retagged") ? "300" : "72";
        const QStringList arguments{
            "-s3", "-JFIF:XResolution", "-JFIF:YResolution", "-JFIF:ResolutionUnit", "-IFD0:XResolution", path};
        EXPECT_EQ(test::run("exiftool", arguments).output,
                  QStringList({resolution, resolution, "inches", resolution}).join('\n') + '\n');
    }
    // What the camera said of itself stands.
    const Metadata read = metadataOfData(pictures[2].second).value();
    EXPECT_EQ(read.tiff.value("XResolution"), 300.0);
    EXPECT_EQ(read.exif.value("ExposureTime"), 0.01);
}

}  // namespace
}  // namespace image
