#include "capture/RMKMemObject.h"

#include <QTransform>

#include <span>

namespace {

constexpr int kSideMultiple = 4;
constexpr int kPositionBits = 16;
constexpr int kWeightBits = 14;
constexpr int kWholeWeight = 1 << kWeightBits;

QSize scaledSize(QSize size, float scale) {
    return {static_cast<int>(scale * size.width()), static_cast<int>(scale * size.height())};
}

/// The two source rows or columns that a result row or column lies between.
struct Tap {
    int first;
    int second;
    int weight;  ///< Of the second.
};

std::vector<Tap> tapsFor(int source, int result) {
    const int64_t step = (int64_t{source} << kPositionBits) / result;
    const int edgeBand = (result + source - 1) / source;
    std::vector<Tap> taps;
    for (int index = 0; index < result; ++index) {
        const int64_t position = index * step;
        const int first = static_cast<int>(position >> kPositionBits);
        const int weight = static_cast<int>(position >> (kPositionBits - kWeightBits)) & (kWholeWeight - 1);
        const bool atEdge = index >= result - edgeBand || first + 1 >= source;
        taps.push_back(atEdge ? Tap{first, first, 0} : Tap{first, first + 1, weight});
    }
    return taps;
}

void blendRow(const uchar* upper, const uchar* lower, int lowerWeight, std::span<const Tap> columns, uchar* out) {
    for (const Tap& column : columns) {
        const int lowerRight = (lowerWeight * column.weight) >> kWeightBits;
        const int upperRight = column.weight - lowerRight;
        const int lowerLeft = lowerWeight - lowerRight;
        const int upperLeft = kWholeWeight - lowerWeight - upperRight;
        for (int left = 4 * column.first, right = 4 * column.second, end = left + 3; left < end; ++left, ++right) {
            *out++ = static_cast<uchar>((upper[left] * upperLeft + upper[right] * upperRight + lower[left] * lowerLeft +
                                         lower[right] * lowerRight) >>
                                        kWeightBits);
        }
        *out++ = 255;
    }
}

}  // namespace

RMKMemObject::RMKMemObject(const QImage& image, double scale) : pixels_(image.convertToFormat(QImage::Format_RGB32)) {
    if (scale != 1 && !isEmpty()) {
        pixels_ = pixels_.scaled(scaledSize(image.size(), static_cast<float>(scale)), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    }
}

RMKMemObject RMKMemObject::withScale(float scale) const {
    if (scale == 1)
        return *this;
    const QSize exact = scaledSize(imageSize(), scale);
    RMKMemObject result(QSize(exact.width() / kSideMultiple, exact.height() / kSideMultiple) * kSideMultiple);
    if (result.isEmpty())
        return {};

    const auto columns = tapsFor(pixels_.width(), result.pixels_.width());
    for (int y = 0; const Tap& row : tapsFor(pixels_.height(), result.pixels_.height())) {
        blendRow(pixels_.constScanLine(row.first), pixels_.constScanLine(row.second), row.weight, columns,
                 result.pixels_.scanLine(y++));
    }
    return result;
}

RMKMemObject RMKMemObject::withLowScale(float scale) const {
    if (scale >= 1)
        return scale == 1 ? *this : RMKMemObject();
    RMKMemObject result(scaledSize(imageSize(), scale));
    const auto [width, height] = std::pair(result.pixels_.width(), result.pixels_.height());
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(pixels_.constScanLine(static_cast<int>(y / scale)));
        auto* to = reinterpret_cast<QRgb*>(result.pixels_.scanLine(y));
        for (int x = 0; x < width; ++x)
            to[x] = from[static_cast<int>(x / scale)];
    }
    return result;
}

std::optional<RMKMemObject> RMKMemObject::withCropRect(const QRectF& rect) const {
    return rect == QRectF(0, 0, 1, 1) ? std::optional(*this) : std::nullopt;
}

RMKMemObject RMKMemObject::withOrientation(device::Orientation held) const {
    switch (held) {
    case device::Orientation::LandscapeLeft: return *this;
    case device::Orientation::LandscapeRight: return withFlip(true, true);
    case device::Orientation::PortraitUpsideDown: return RMKMemObject(pixels_.transformed(QTransform().rotate(270)));
    default: return RMKMemObject(pixels_.transformed(QTransform().rotate(90)));
    }
}
