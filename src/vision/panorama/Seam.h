#pragma once

#include "vision/panorama/PanoramaTypes.h"

#include <opencv2/core/mat.hpp>

#include <span>
#include <vector>

// Joining two views. The pictures given to one call are overlaps: they show the same area and have the same size.

namespace panorama {

/// What to add to the offset of `current` so that it fits `previous` best. Nothing where there is too little texture.
cv::Point RV_MotionRefinementByLeastSquare(const cv::Mat1b& previous, const cv::Mat1b& current);

/// For each row, a column where the views differ little and the blend has room. `cost` is scratch of the same size.
std::vector<int> RV_GetBlendingCenterListHori(const cv::Mat1b& previous, const cv::Mat1b& current, cv::Mat1i cost);

/// Makes `frame` the joined picture: the canvas behind the seam, the frame ahead of it, and a blend across it.
void DoingBlendingForCurComingImg(const cv::Mat3b& canvas, cv::Mat3b frame, std::span<const int> seam,
                                  Direction direction);

}  // namespace panorama
