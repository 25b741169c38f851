#include "vision/panorama/Projection.h"

#include "vision/panorama/Pixels.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace panorama {
namespace {

/// The radius of the cylinder in focal lengths. It is large enough to leave no black border.
constexpr float g_cylinRadiusScale = 1.2f;

const cv::Point kNoSource(-1, -1);

cv::Mat_<cv::Point> GenPreDefinedCoord_Opt(cv::Size frame) {
    const auto focalLength = static_cast<float>(std::max(frame.width, frame.height));
    const float radius = std::trunc(focalLength * g_cylinRadiusScale);
    cv::Mat_<cv::Point> table(frame / 2);
    const cv::Point2f centre(static_cast<float>(table.cols), static_cast<float>(table.rows));
    for (int column = 0; column < table.cols; ++column) {
        const float angle = (1 / radius) * (static_cast<float>(column) - centre.x);
        const auto x = static_cast<int>(centre.x + focalLength * std::tan(angle));
        const float scale = focalLength / (radius * std::cos(angle));
        for (int row = 0; row < table.rows; ++row) {
            const cv::Point source(x, static_cast<int>(centre.y + (static_cast<float>(row) - centre.y) * scale));
            table(row, column) = cv::Rect({}, frame).contains(source) ? source : kNoSource;
        }
    }
    return table;
}

/// The quarters miss the middle line of an odd size, which would show as a dark line and attract the tracker.
void fillMiddleLines(cv::Mat& image) {
    if (image.cols > 1 && image.cols % 2 != 0)
        image.col(image.cols / 2 - 1).copyTo(image.col(image.cols / 2));
    if (image.rows > 1 && image.rows % 2 != 0)
        image.row(image.rows / 2 - 1).copyTo(image.row(image.rows / 2));
}

/// Fills `output` from every `step`th entry of the table.
template <typename In, typename Out, typename Convert>
void project(const cv::Mat_<cv::Point>& table, int step, const cv::Mat_<In>& source, cv::Mat_<Out>& output,
             Convert convert) {
    for (int top = 0; top < output.rows / 2; ++top) {
        const int bottom = output.rows - 1 - top;
        for (int left = 0; left < output.cols / 2; ++left) {
            const int right = output.cols - 1 - left;
            const cv::Point from = table(top * step, left * step);
            const cv::Point mirrored(source.cols - 1 - from.x, source.rows - 1 - from.y);
            const auto sample = [&](int y, int x) { return from == kNoSource ? Out{} : convert(source(y, x)); };
            output(top, left) = sample(from.y, from.x);
            output(top, right) = sample(from.y, mirrored.x);
            output(bottom, left) = sample(mirrored.y, from.x);
            output(bottom, right) = sample(mirrored.y, mirrored.x);
        }
    }
    fillMiddleLines(output);
}

}  // namespace

Projection::Projection(cv::Size frame) : table_(GenPreDefinedCoord_Opt(frame)) {}

void Projection::ProjImgCylGRAY2GRAY_PreDef(const cv::Mat1b& source, cv::Mat1b& output) const {
    project(table_, 1, source, output, std::identity());
}

void Projection::ProjImgCylBGRA2BGR_PreDef(const cv::Mat4b& source, cv::Mat3b& output) const {
    project(table_, 1, source, output, [](const cv::Vec4b& pixel) { return cv::Vec3b(pixel[0], pixel[1], pixel[2]); });
}

void Projection::ProjImgCylDown2x2BGRA2GRAY_PreDef(const cv::Mat4b& source, cv::Mat1b& output) const {
    project(table_, 2, source, output, [](const cv::Vec4b& pixel) { return grayOf(pixel); });
}

}  // namespace panorama
