#include "common/ImageTools.h"

namespace common {
namespace {

using image::Image;

/// Every pixel differs from every other.
QImage numbered(int width, int height) {
    QImage bitmap(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bitmap.setPixel(x, y, qRgb(x, y, 0));
    }
    return bitmap;
}

QImage shown(const Image& picture) {
    return rotateImageToOrientationUp(picture).bitmap().convertToFormat(QImage::Format_RGB32);
}

TEST(ImageTools, TurnsAndFlipsActOnWhatIsShown) {
    for (int tag = 0; tag < 8; ++tag) {
        const Image picture(numbered(3, 2), 1, static_cast<image::Orientation>(tag));
        const QImage before = shown(picture);
        EXPECT_EQ(shown(rotateImage90Clockwise(picture)), before.transformed(QTransform().rotate(90))) << tag;
        EXPECT_EQ(shown(rotateImage90CounterClockwise(picture)), before.transformed(QTransform().rotate(-90))) << tag;
        EXPECT_EQ(shown(flipImageHorizontal(picture)), before.mirrored(true, false)) << tag;
        EXPECT_EQ(shown(flipImageVertical(picture)), before.mirrored(false, true)) << tag;
    }
}

TEST(ImageTools, OnlyASmallPictureLeavesMargins) {
    const Image small(numbered(20, 10));
    EXPECT_EQ(qAlpha(scaleImage(small, {40, 40}).bitmap().pixel(20, 2)), 0);
    EXPECT_EQ(qAlpha(scaleImageNew(small, {40, 40}).bitmap().pixel(20, 2)), 255);

    const QImage cut = scaleImage(Image(numbered(200, 100)), {50, 50}).bitmap();
    EXPECT_EQ(cut.size(), QSize(50, 50));
    EXPECT_NEAR(qRed(cut.pixel(0, 0)), 50, 2);
}

TEST(ImageTools, CropsAndFillsBuffersExactly) {
    const Image picture(numbered(8, 6), 1, image::Orientation::Right);
    EXPECT_EQ(shown(cropImage(picture, {1, 2, 3, 4})), shown(picture).copy(1, 2, 3, 4));

    QImage buffer(6, 8, QImage::Format_RGB32);
    scaleImageInBuffer(picture, buffer.bits(), buffer.size(), buffer.bytesPerLine(), true);
    EXPECT_EQ(buffer, shown(picture).mirrored());
}

}  // namespace
}  // namespace common
