#include "platform/image/Codec.h"

#include "platform/image/Canvas.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include <array>
#include <cmath>

namespace image {
namespace {

constexpr double kMaxSide = 32767;  // the limit of Qt's painter
constexpr double kMaxPixels = 128e6;
constexpr int kAllocationLimitMegabytes = 512;

/// Opens a raster picture by its content. Anything else that Qt could read, such as SVG, is no photograph.
class Reader {
public:
    explicit Reader(QIODevice& device) {
        [[maybe_unused]] static const bool limitSet =
            (QImageReader::setAllocationLimit(kAllocationLimitMegabytes), true);
        if (!device.open(QIODevice::ReadOnly))
            return;
        reader_.setDecideFormatFromContent(true);
        reader_.setAutoTransform(false);
        reader_.setDevice(&device);
        if (reader_.format().startsWith("svg") || !isPlausibleSize(reader_.size()))
            return;
        stored_ = reader_.size();
        orientation_ = orientationOf(reader_.transformation());
    }

    std::optional<QSize> uprightSize() const {
        if (stored_.isEmpty())
            return std::nullopt;
        return isSideways(orientation_) ? stored_.transposed() : stored_;
    }

    Image read(QSize fitInside) {
        if (stored_.isEmpty())
            return {};
        const QSize limit = isSideways(orientation_) ? fitInside.transposed() : fitInside;
        if (!limit.isEmpty() && stored_.boundedTo(limit) != stored_)
            reader_.setScaledSize(stored_.scaled(limit, Qt::KeepAspectRatio).expandedTo({1, 1}));
        return Image(reader_.read(), 1, orientation_);
    }

private:
    static Orientation orientationOf(QImageIOHandler::Transformations transformation) {
        using enum Orientation;
        constexpr std::array kByFlags{Up, UpMirrored, DownMirrored, Down, Right, RightMirrored, LeftMirrored, Left};
        return kByFlags.at(transformation.toInt());
    }

    QImageReader reader_;
    QSize stored_;
    Orientation orientation_ = Orientation::Up;
};

QByteArray encode(const QImage& bitmap, const char* format, int quality) {
    QBuffer buffer;
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    return writer.write(bitmap) ? buffer.data() : QByteArray();
}

bool isOpaque(const QImage& bitmap) {
    for (int y = 0; bitmap.hasAlphaChannel() && y < bitmap.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y));
        QRgb common = ~0u;
        for (int x = 0, width = bitmap.width(); x < width; ++x)
            common &= row[x];
        if (qAlpha(common) != 255)
            return false;
    }
    return true;
}

QImage overWhite(const QImage& bitmap) {
    if (isOpaque(bitmap))
        return bitmap;
    Canvas canvas(bitmap.size());
    canvas.fill(Qt::white);
    canvas.draw(Image(bitmap));
    return canvas.finish().bitmap();
}

QByteArray described(const QByteArray& encoded, const Image& picture, Metadata metadata) {
    if (encoded.isEmpty() || (metadata.isEmpty() && picture.orientation() == Orientation::Up))
        return encoded;
    metadata.tiff[tag::kOrientation] = exifValue(picture.orientation());
    metadata.exif[tag::kPixelXDimension] = picture.bitmap().width();
    metadata.exif[tag::kPixelYDimension] = picture.bitmap().height();
    return withMetadata(encoded, metadata);
}

}  // namespace

bool isPlausibleSize(QSizeF pixels) {
    return pixels.width() >= 1 && pixels.height() >= 1 && pixels.width() <= kMaxSide && pixels.height() <= kMaxSide &&
           pixels.width() * pixels.height() <= kMaxPixels;
}

Image Image::fromFile(const QString& path, QSize fitInside) {
    QFile file(path);
    return path.isEmpty() ? Image() : Reader(file).read(fitInside);
}

Image Image::fromData(const QByteArray& data, QSize fitInside) {
    QBuffer buffer;
    buffer.setData(data);
    return Reader(buffer).read(fitInside);
}

std::optional<QSize> pixelSizeOfFile(const QString& path) {
    QFile file(path);
    return path.isEmpty() ? std::nullopt : Reader(file).uprightSize();
}

std::optional<QSize> pixelSizeOfData(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    return Reader(buffer).uprightSize();
}

QByteArray encodeJpeg(const Image& picture, double quality, const Metadata& metadata) {
    const int percent = int(std::lround(std::clamp(quality, 0.0, 1.0) * 100));
    return described(encode(overWhite(picture.bitmap()), "jpeg", percent), picture, metadata);
}

QByteArray encodePng(const Image& picture, const Metadata& metadata) {
    // For a PNG Qt takes "quality" as the opposite of effort; more effort than this is slow and saves little.
    constexpr int kQuickCompression = 70;
    const Image upright = picture.upright();
    return described(encode(upright.bitmap(), "png", kQuickCompression), upright, metadata);
}

}  // namespace image
