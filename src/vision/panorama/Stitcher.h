#pragma once

#include "vision/panorama/PanoramaTypes.h"

#include <opencv2/core/mat.hpp>

namespace panorama {

/// Lays projected frames on a canvas one after the other, each aligned, matched in colour and blended with the last.
class Stitcher {
public:
    Stitcher(cv::Size frame, Direction direction, int frameCount);

    /// Places `frame`, which is changed, at `offset` from the one before. Only horizontal sweeps take more than one.
    /// After AgainstSweep or CanvasFull no further frame may be added.
    Result add(cv::Mat3b& frame, cv::Point offset);

    ResultImage result() const;

private:
    /// The area that two frames share, in the coordinates of each and of the canvas.
    struct Overlap {
        cv::Rect canvas;
        cv::Rect previous;
        cv::Rect current;
    };

    /// Joins `frame` to the canvas where they overlap, and returns its refined offset.
    cv::Point join(cv::Mat3b& frame, cv::Point offset);
    Overlap UpdateOverlapRect_Opt(cv::Point offset) const;
    void DoColorCompensationGray(const Overlap& overlap);
    void DoColorCompensationBGR(cv::Mat3b& frame, const Overlap& overlap) const;
    Result MergeCurImgIntoStitchRes_Opt(const cv::Mat3b& frame, cv::Point offset);

    cv::Size frame_;
    Direction direction_;
    /// Owns the canvas, whose rows are padded.
    cv::Mat1b storage_;
    cv::Mat3b canvas_;
    cv::Mat1b previousGray_;
    cv::Mat1b currentGray_;
    cv::Mat1i cost_;
    /// The corner of the frame placed last.
    cv::Point cursor_;
    /// The columns that any frame covers and the rows that all do. Empty before the first frame.
    cv::Rect extent_;
};

}  // namespace panorama
