#include "platform/image/Codec.h"

#include "platform/image/Canvas.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QScopeGuard>
#include <QtEndian>

#include <array>
#include <cmath>

namespace image {
namespace {

constexpr double kMaxSide = 32767;  // the limit of Qt's painter
constexpr double kMaxPixels = 128e6;
constexpr int kAllocationLimitMegabytes = 512;

/// Where a JPEG's pixels begin. The segments before them may hold a whole small JPEG of their own.
qsizetype firstScanOf(const QByteArray& jpeg) {
    constexpr char kMarker = '\xFF';
    constexpr char kStartOfScan = '\xDA';
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == kMarker && jpeg[at + 1] != kStartOfScan)
        at += jpeg[at + 1] == kMarker ? 1 : 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    return at;
}

/// Whether a JPEG or a PNG lacks its end mark; the JPEG decoder would make up the rest in grey. Rewinds the device.
bool isCutShort(QIODevice& device) {
    const bool isJpeg = device.peek(2) == "\xFF\xD8";
    if (!isJpeg && device.peek(4) != "\x89PNG")
        return false;
    const auto rewind = qScopeGuard([&] { device.seek(0); });
    const QByteArray endMark = isJpeg ? "\xFF\xD9" : "IEND\xAE\x42\x60\x82";
    if (device.size() > endMark.size() && device.seek(device.size() - endMark.size()) && device.readAll() == endMark)
        return false;
    // Cameras append data of their own after the mark.
    device.seek(0);
    const QByteArray whole = device.read(std::min(device.size(), qint64(kAllocationLimitMegabytes) << 20));
    return whole.indexOf(endMark, isJpeg ? firstScanOf(whole) : 0) < 0;
}

/// Opens a raster picture by its content. Anything else that Qt could read, such as SVG, is no photograph.
class Reader {
public:
    explicit Reader(QIODevice& device) {
        [[maybe_unused]] static const bool limitSet =
            (QImageReader::setAllocationLimit(kAllocationLimitMegabytes), true);
        if (!device.open(QIODevice::ReadOnly) || isCutShort(device))
            return;
        reader_.setDecideFormatFromContent(true);
        reader_.setAutoTransform(false);
        reader_.setDevice(&device);
        if (reader_.format().startsWith("svg") || reader_.size().isEmpty())
            return;
        huge_ = !isPlausibleSize(reader_.size());
        if (huge_)
            return;
        stored_ = reader_.size();
        orientation_ = orientationOf(reader_.transformation());
    }

    bool isHuge() const { return huge_; }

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
    bool huge_ = false;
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

/// Every JPEG is described, as a camera's writer describes it; a PNG only when there is something to say.
QByteArray described(const QByteArray& encoded, const Image& picture, Metadata metadata) {
    const bool isJpeg = encoded.startsWith("\xFF\xD8");
    if (encoded.isEmpty() || (!isJpeg && metadata.isEmpty() && picture.orientation() == Orientation::Up))
        return encoded;
    metadata.tiff[tag::kOrientation] = exifValue(picture.orientation());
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

bool isHugePicture(const QString& path) {
    QFile file(path);
    return !path.isEmpty() && Reader(file).isHuge();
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
