#include "platform/av/camera/Light.h"

#include <QPainter>

namespace av::camera {
namespace {

constexpr QPointF kMiddle(0.5, 0.5);
constexpr int kSamplesEachWay = 4;
constexpr double kSpotReach = 0.06;
constexpr double kWholeReach = 0.45;
constexpr double kDarkest = 0.02;

/// A real camera would use 1 and even the brightness out; that looks harsh on a finished photograph.
constexpr double kResponse = 0.3;
constexpr double kLowestGain = 0.75;
constexpr double kHighestGain = 1.35;
constexpr double kNoticeableGain = 0.005;

constexpr double kFNumber = 2.4;
constexpr double kFocalLength = 4.3;
constexpr double kMidGrey = 0.5;
/// The product of ISO speed and exposure time for a mid-grey picture.
constexpr double kMidGreyExposure = 100.0 / 250;
constexpr std::array kIsoSpeeds{50, 64, 80, 100, 125, 160, 200, 250, 320, 400, 500, 640, 800};
constexpr Seconds kSteadyHandTime = 1.0 / 250;
constexpr Seconds kLongestTime = 1.0 / 15;

constexpr int kBlurReduction = 5;

/// Sampled around a point (0 to 1), as far as `reach` times the picture's sides.
double brightnessAround(const QImage& picture, QPointF point, double reach) {
    const auto pixelAt = [reach](double centre, int step, int side) {
        return std::clamp(static_cast<int>((centre + reach * step / kSamplesEachWay) * side), 0, side - 1);
    };
    int sum = 0;
    int count = 0;
    for (int row = -kSamplesEachWay; row <= kSamplesEachWay; ++row) {
        for (int column = -kSamplesEachWay; column <= kSamplesEachWay; ++column, ++count)
            sum += qGray(
                picture.pixel(pixelAt(point.x(), column, picture.width()), pixelAt(point.y(), row, picture.height())));
    }
    return std::max(sum / (255.0 * count), kDarkest);
}

}  // namespace

double brightnessOf(const QImage& picture) {
    return brightnessAround(picture, kMiddle, kWholeReach);
}

double gainForPoint(const QImage& picture, QPointF point) {
    const double ratio = brightnessAround(picture, kMiddle, kSpotReach) / brightnessAround(picture, point, kSpotReach);
    return std::clamp(std::pow(ratio, kResponse), kLowestGain, kHighestGain);
}

Exposure exposureFor(double brightness, double gain) {
    const double needed = kMidGreyExposure * std::pow(gain * kMidGrey / brightness, 2);
    const auto fastEnough = std::ranges::lower_bound(kIsoSpeeds, needed / kSteadyHandTime);
    const int iso = fastEnough == kIsoSpeeds.end() ? kIsoSpeeds.back() : *fastEnough;
    return {iso, kFNumber, kFocalLength, 1 / std::round(1 / std::min(needed / iso, kLongestTime))};
}

void applyGain(QImage& picture, double gain) {
    if (std::abs(gain - 1) < kNoticeableGain)
        return;
    const QImage original = gain > 1 ? picture.copy() : QImage();
    QPainter painter(&picture);
    painter.setOpacity(std::abs(gain - 1));
    if (gain > 1) {
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        painter.drawImage(0, 0, original);
    } else {
        painter.fillRect(picture.rect(), Qt::black);
    }
}

void defocus(QImage& picture, double amount) {
    if (amount <= 0)
        return;
    const QImage small =
        picture.scaled(picture.size() / kBlurReduction, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(amount);
    painter.drawImage(picture.rect(), small);
}

}  // namespace av::camera
