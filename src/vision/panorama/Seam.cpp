#include "vision/panorama/Seam.h"

#include "vision/panorama/Pixels.h"

#include <algorithm>
#include <cmath>

namespace panorama {
namespace {

constexpr int kRefinementMargin = 16;

/// The sums of products of the gradients in x, in y, and between the two views (t).
struct NormalEquations {
    double xx = 0, xy = 0, yy = 0, xt = 0, yt = 0;
};

NormalEquations RV_MeRefine_GetEquationItem(const cv::Mat1b& previous, const cv::Mat1b& current) {
    NormalEquations sums;
    for (int y = kRefinementMargin; y < current.rows - kRefinementMargin; ++y) {
        for (int x = kRefinementMargin; x < current.cols - kRefinementMargin; ++x) {
            const int gx = current(y, x) - current(y, x - 1);
            const int gy = current(y, x) - current(y - 1, x);
            const int gt = current(y, x) - previous(y, x);
            sums.xx += gx * gx;
            sums.xy += gx * gy;
            sums.yy += gy * gy;
            sums.xt += gx * gt;
            sums.yt += gy * gt;
        }
    }
    return sums;
}

/// Of `column` and its two neighbours, the cheapest in `row`; on a tie the middle, then the left.
int cheapestNear(const cv::Mat1i& cost, int row, int column) {
    int best = column;
    for (const int neighbour : {column - 1, column + 1})
        if (neighbour >= 0 && neighbour < cost.cols && cost(row, neighbour) < cost(row, best))
            best = neighbour;
    return best;
}

void RV_UpdateDpCostMatrixValHori(const cv::Mat1b& previous, const cv::Mat1b& current, cv::Mat1i& cost) {
    for (int y = 0; y < cost.rows; ++y) {
        for (int x = 0; x < cost.cols; ++x) {
            const int above = y > 0 ? cost(y - 1, cheapestNear(cost, y - 1, x)) : 0;
            cost(y, x) = above + std::abs(previous(y, x) - current(y, x));
        }
    }
}

}  // namespace

cv::Point RV_MotionRefinementByLeastSquare(const cv::Mat1b& previous, const cv::Mat1b& current) {
    const auto [xx, xy, yy, xt, yt] = RV_MeRefine_GetEquationItem(previous, current);
    const double determinant = xy * xy - xx * yy;
    if (determinant == 0)
        return {};
    const double u = (yy * xt - xy * yt) / determinant;
    const double v = (xx * yt - xy * xt) / determinant;
    // Gradients say nothing about a shift that leaves the overlap; the equations were all but singular.
    if (std::abs(u) >= current.cols || std::abs(v) >= current.rows)
        return {};
    return {-cvFloor(u + 0.5), -cvFloor(v + 0.5)};
}

std::vector<int> RV_GetBlendingCenterListHori(const cv::Mat1b& previous, const cv::Mat1b& current, cv::Mat1i cost) {
    RV_UpdateDpCostMatrixValHori(previous, current, cost);
    const int margin = std::min(kBlendReach, (cost.cols - 1) / 2);
    auto column = static_cast<int>(std::min_element(cost[0], cost[0] + cost.cols) - cost[0]);
    std::vector<int> seam(cost.rows);
    for (int y = 0; y < cost.rows; ++y) {
        column = cheapestNear(cost, y, column);
        seam[y] = std::clamp(column, margin, cost.cols - 1 - margin);
    }
    return seam;
}

void DoingBlendingForCurComingImg(const cv::Mat3b& canvas, cv::Mat3b frame, std::span<const int> seam,
                                  Direction direction) {
    const int forward = direction == Direction::Right ? 1 : -1;
    for (int y = 0; y < frame.rows; ++y) {
        for (int x = 0; x < frame.cols; ++x) {
            const int index = std::clamp(kBlendReach + forward * (x - seam[y]), 0, kBlendSteps);
            if (index == 0)
                frame(y, x) = canvas(y, x);
            else if (index < kBlendSteps)
                frame(y, x) = DoBlendingByIdx(canvas(y, x), frame(y, x), index);
        }
    }
}

}  // namespace panorama
