#pragma once

#include <opencv2/core/mat.hpp>

namespace panorama {

/// Warps frames onto a cylinder, where turning the camera becomes a plain shift.
/// Every output has its size already: the frame's, or half of it.
class Projection {
public:
    explicit Projection(cv::Size frame);

    void ProjImgCylGRAY2GRAY_PreDef(const cv::Mat1b& source, cv::Mat1b& output) const;
    void ProjImgCylBGRA2BGR_PreDef(const cv::Mat4b& source, cv::Mat3b& output) const;
    void ProjImgCylDown2x2BGRA2GRAY_PreDef(const cv::Mat4b& source, cv::Mat1b& output) const;

private:
    /// The source of each pixel of the top-left quarter; the other quarters mirror it.
    cv::Mat_<cv::Point> table_;
};

}  // namespace panorama
