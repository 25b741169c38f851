#include "train/Evaluation.h"
#include "train/Scene.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    cv::Size photo;
    train::Mark mark;  ///< In the photograph; no size where OpenCV's cascades found no face.
    face::Faces faces;
    int photographed;  ///< Its index in `faces`, or -1 for none.
};

// The frame is 320 x 240, so its middle is (160, 120); a photograph twice as large is halved to fit.
const Case kCases[] = {
    {"the one that covers the mark", {320, 240}, {{60, 100}, 50}, {{{130, 90, 60, 60}}, {{35, 75, 50, 50}}}, 1},
    {"the mark where the photograph is halved", {640, 480}, {{120, 200}, 100}, {{{35, 75, 50, 50}}}, 0},
    {"not the middle where the mark is elsewhere", {320, 240}, {{60, 100}, 50}, {{{130, 90, 60, 60}}}, -1},
    {"not a rectangle over the mark and the middle that is over twice its size",
     {320, 240},
     {{100, 120}, 40},
     {{{50, 70, 130, 130}}},
     -1},
    {"not one over the mark that is under half its size", {320, 240}, {{100, 120}, 40}, {{{95, 115, 15, 15}}}, -1},
    {"the middle where nothing is marked", {320, 240}, {}, {{{20, 20, 40, 40}}, {{130, 90, 60, 60}}}, 1},
    {"none where nothing is marked and nothing covers the middle", {320, 240}, {}, {{{20, 20, 40, 40}}}, -1},
    {"none without rectangles", {320, 240}, {{160, 120}, 60}, {}, -1},
};

TEST(PhotographedFace, IsJudgedByOpenCVsMarkAndByTheMiddleOnlyWithoutOne) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        train::Photo photo{.grey = cv::Mat1b(c.photo, uchar{128}), .face = c.mark};
        const cv::Mat1b frame = train::framed(photo);
        const face::Face* found = train::photographedFace(c.faces, frame, photo);
        EXPECT_EQ(found == nullptr ? -1 : found - c.faces.begin(), c.photographed);
    }
}

}  // namespace
