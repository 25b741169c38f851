#include "sharekit/PhotoPreparation.h"

#include "platform/image/Codec.h"

namespace sharekit {
namespace {

struct Budget {
    double area;
    double longSide;
    double bigDivisor;
    double hugeDivisor;
};

constexpr Budget kOnWiFi{1 << 21, 1440, 2, 4};
constexpr Budget kElsewhere{1 << 19, 720, 4, 8};
constexpr double kElongatedRatio = 3;
constexpr double kBigSide = 3000;
constexpr double kHugeSide = 5000;
constexpr double kRenRenSmallestSide = 50;
constexpr double kRenRenEnlargedSide = 100;
constexpr double kJpegQuality = 0.95;

double shortSideOf(QSizeF size) {
    return std::min(size.width(), size.height());
}

double divisorFor(QSizeF photo, const Budget& budget) {
    const double longSide = std::max(photo.width(), photo.height());
    const double area = photo.width() * photo.height();
    if (longSide <= kElongatedRatio * shortSideOf(photo))
        return area > budget.area ? longSide / budget.longSide : 1;
    if (longSide > kBigSide)
        return longSide > kHugeSide ? budget.hugeDivisor : budget.bigDivisor;
    return std::max(area / budget.area, 1.0);
}

}  // namespace

PhotoPlan planPhoto(QSize photo, SharerType network, net::NetworkStatus connection) {
    if (network == SharerType::Kanbox)
        return {photo};

    QSizeF size = QSizeF(photo) / divisorFor(photo, connection == net::NetworkStatus::WiFi ? kOnWiFi : kElsewhere);
    const bool forRenRen = network == SharerType::RenRen;
    if (forRenRen && shortSideOf(size) < kRenRenSmallestSide)
        size *= kRenRenEnlargedSide / shortSideOf(size);
    return {size.toSize().expandedTo({1, 1}), forRenRen && photo.height() > kElongatedRatio * photo.width()};
}

QByteArray resizeImage(const QString& path, SharerType network, net::NetworkStatus connection) {
    const auto original = image::pixelSizeOfFile(path);
    if (!original)
        return {};
    const PhotoPlan plan = planPhoto(*original, network, connection);
    image::Image picture = image::Image::fromFile(path, plan.size);
    if (picture.pixelSize() != plan.size)
        picture = picture.resized(plan.size);
    return image::encodeJpeg(plan.turned ? rotateImage90CounterClockwise2(picture) : picture, kJpegQuality);
}

image::Image rotateImage90CounterClockwise2(const image::Image& picture) {
    return picture.upright().withOrientation(image::Orientation::Left).upright();
}

}  // namespace sharekit
