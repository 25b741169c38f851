#include "support/Paths.h"
#include "vision/panorama/Panorama.h"

#include <QImage>

#include <gmock/gmock.h>
#include <opencv2/imgproc.hpp>

using namespace panorama;
using testing::Contains;
using testing::Each;

namespace {

const cv::Size kLandscape(640, 480);
const cv::Size kSmall(320, 240);
constexpr int kFramesOfASweep = 8;

/// A camera that turns inside a cylinder papered with the photograph; a perfect panorama is a piece of that paper.
class Sweep : public testing::Test {
protected:
    void start(cv::Size size) {
        size_ = size;
        const float focal = static_cast<float>(std::max(size.width, size.height));
        const QImage photograph = QImage(test::photographPath()).convertToFormat(QImage::Format_RGB32);
        const cv::Mat whole(photograph.height(), photograph.width(), CV_8UC4, const_cast<uchar*>(photograph.bits()));
        const double scale = 3.6 * focal / whole.cols;
        cv::resize(whole, paper_, {}, scale, scale, cv::INTER_AREA);

        const float radius = 1.2f * focal;
        const cv::Point2f centre(cv::Point(size / 2));
        rays_.create(size);
        rays_.forEach([&](cv::Point2f& ray, const int* at) {
            const cv::Point2f pixel = cv::Point2f(cv::Point(at[1], at[0])) - centre;
            const float angle = std::atan(pixel.x / focal);
            ray = centre + cv::Point2f(angle, pixel.y * std::cos(angle) / focal) * radius;
        });
        position_ = {0, (paper_.rows - size.height) / 2};
        std::filesystem::create_directory(folder_);
        ASSERT_EQ(RV_Init_Video_PMK_BGRA(engine_, size.width, size.height, size.width * 4, folder_), Result::Ok);
    }

    /// Turns by `step` a frame, for `frames` frames or until the sweep is complete or refused.
    void turn(cv::Point step, int frames = 1000) {
        for (; frames > 0 && std::ssize(kept_) < kFramesOfASweep; --frames, position_ += step) {
            cv::Mat frame;
            cv::remap(paper_, frame, rays_ + cv::Scalar(position_.x, position_.y), cv::noArray(), cv::INTER_LINEAR,
                      cv::BORDER_REFLECT);
            frame.convertTo(frame, -1, exposure_);
            results_.push_back(RV_PmkPreProcessCurImg_OptNewAlg(engine_, {frame.datastart, frame.dataend},
                                                                static_cast<int>(frame.step)));
            if (results_.back() == Result::Kept)
                kept_.push_back(position_);
            if (results_.back() == Result::MustStop)
                return;
        }
    }

    cv::Mat3b picture() const {
        const auto [pixels, width, height, pitch, rect] = RV_PmkGetResultImgInfo(engine_);
        const cv::Mat canvas(height, width, CV_8UC3, const_cast<std::uint8_t*>(pixels), pitch);
        return canvas(cv::Range(rect.top, rect.bottom), cv::Range(rect.left, rect.right));
    }

    /// The picture spans the first `frames` kept views, and each strip of it follows on from the one before.
    void expectTruePanorama(std::size_t frames) const {
        constexpr int kStrip = 40;
        constexpr int kSearch = 40;
        const cv::Point first = kept_.front();
        const cv::Point last = kept_.at(frames - 1);
        const cv::Mat3b stitched = picture();
        const int length = std::abs(last.x - first.x) + size_.width;
        EXPECT_NEAR(stitched.cols, length, length * 0.01 + 2);

        cv::Mat paper;
        cv::cvtColor(paper_, paper, cv::COLOR_BGRA2BGR);
        cv::Point expected(std::min(first.x, last.x), std::max(first.y, last.y));
        for (int x = 0; x + kStrip <= stitched.cols; x += kStrip) {
            const cv::Mat strip = stitched.colRange(x, x + kStrip);
            const cv::Rect near =
                cv::Rect(expected - cv::Point(kSearch, kSearch), strip.size() + cv::Size(kSearch, kSearch) * 2) &
                cv::Rect({}, paper.size());
            cv::Mat likeness;
            cv::matchTemplate(paper(near), strip, likeness, cv::TM_CCOEFF_NORMED);
            cv::Point found;
            cv::minMaxLoc(likeness, nullptr, nullptr, nullptr, &found);
            found += near.tl();
            EXPECT_LE(cv::norm(found - expected), x == 0 ? length * 0.01 : 3) << "at column " << x;
            const double difference = cv::norm(strip, paper(cv::Rect(found, strip.size())), cv::NORM_L1);
            EXPECT_LT(difference / static_cast<double>(strip.total() * 3), 12) << "at column " << x;
            expected = found + cv::Point(kStrip, 0);
        }
    }

    void expectOneFrame() const {
        EXPECT_EQ(RV_PmkProcessSrcImgList_OptNewAlg(engine_), Result::Ok);
        EXPECT_EQ(picture().size(), size_ - cv::Size(2, 2));
    }

    Direction direction() const { return Direction(RV_PMK_GetParameter(engine_, Parameter::SweepDirection).value()); }

    const std::filesystem::path folder_ = test::scratchPath(QString(250, 's')).toStdString();
    Handle engine_;
    cv::Size size_;
    cv::Mat paper_;
    cv::Mat_<cv::Point2f> rays_;
    cv::Point position_;
    double exposure_ = 1;
    std::vector<Result> results_;
    std::vector<cv::Point> kept_;
};

struct Course {
    const char* name;
    cv::Size frame;
    cv::Point step;
};

class GoodSweep : public Sweep, public testing::WithParamInterface<Course> {};

TEST_P(GoodSweep, GivesThePhotographBack) {
    const auto [name, frame, step] = GetParam();
    start(frame);
    if (step.x < 0)
        position_.x = paper_.cols - frame.width;
    turn(step);
    ASSERT_EQ(std::ssize(kept_), kFramesOfASweep);
    EXPECT_EQ(direction(), step.x < 0 ? Direction::Left : Direction::Right);
    EXPECT_EQ(RV_PmkProcessSrcImgList_OptNewAlg(engine_), Result::Ok);
    expectTruePanorama(kept_.size());

    const cv::Mat3b stitched = picture();
    QImage(stitched.data, stitched.cols, stitched.rows, stitched.step, QImage::Format_BGR888)
        .save(test::screenshotPath(QString("panorama-%1.png").arg(name)));
}

INSTANTIATE_TEST_SUITE_P(, GoodSweep,
                         testing::Values(Course{"landscape", kLandscape, {5, 0}},
                                         Course{"portrait", {480, 640}, {4, 0}}, Course{"odd", {481, 361}, {3, 0}},
                                         Course{"leftwards", kLandscape, {-5, 0}},
                                         Course{"sinking", kLandscape, {7, 1}}, Course{"brisk", kLandscape, {10, 0}}),
                         [](const auto& test) { return test.param.name; });

TEST_F(Sweep, EvensOutAChangeOfExposure) {
    start(kLandscape);
    for (; std::ssize(kept_) < 4; exposure_ -= 0.003)
        turn({5, 0}, 1);
    RV_PmkProcessSrcImgList_OptNewAlg(engine_);
    expectTruePanorama(kept_.size());
}

TEST_F(Sweep, MeasuresEveryThirdFrameCountingDroppedOnes) {
    start(kSmall);
    RV_PMK_SetParameter(engine_, Parameter::FrameGap, -1);
    turn({0, 2}, 3);
    EXPECT_EQ(RV_PmkGetFrmAccOffsetInVertDir(engine_), 0);
    turn({0, 6}, 1);
    EXPECT_NEAR(RV_PmkGetFrmAccOffsetInVertDir(engine_), 6, 1);
    RV_PMK_SetParameter(engine_, Parameter::FrameGap, 5);
    turn({}, 1);
    EXPECT_NEAR(RV_PmkGetFrmAccOffsetInVertDir(engine_), 12, 1);
}

TEST_F(Sweep, StandingStillGivesOneFrame) {
    start(kSmall);
    turn({}, 30);
    EXPECT_THAT(std::span(results_).subspan(1), Each(Result::NotKept));
    expectOneFrame();
}

TEST_F(Sweep, BlankWallGivesOneFrame) {
    start(kSmall);
    paper_ = cv::Scalar::all(200);
    turn({5, 0}, 60);
    EXPECT_EQ(direction(), Direction::None);
    expectOneFrame();
    EXPECT_THAT(picture(), Each(cv::Vec3b::all(200)));
}

TEST_F(Sweep, VerticalSweepIsRefused) {
    start(kSmall);
    turn({0, 3}, 40);
    EXPECT_EQ(results_.back(), Result::MustStop);
    expectOneFrame();
}

TEST_F(Sweep, TurningBackEndsTheSweepForGood) {
    start(kSmall);
    turn({3, 0}, 70);
    turn({-3, 0}, 70);
    EXPECT_EQ(results_.back(), Result::MustStop);
    turn({3, 0}, 70);
    ASSERT_EQ(kept_.size(), 3u);
    EXPECT_EQ(RV_PmkProcessSrcImgList_OptNewAlg(engine_), Result::Ok);
    expectTruePanorama(3);
}

TEST_F(Sweep, TooFastStillGivesAPictureWithoutHoles) {
    start(kSmall);
    cv::max(paper_, cv::Scalar::all(60), paper_);
    turn({45, 0}, 200);
    RV_PmkProcessSrcImgList_OptNewAlg(engine_);
    EXPECT_GE(picture().cols, kSmall.width - 2);
    EXPECT_GT(picture().rows, 0);
    EXPECT_THAT(picture(), testing::Not(Contains(cv::Vec3b())));
}

TEST_F(Sweep, SpillsOnlyWhatMemoryDoesNotHold) {
    for (const auto& [inMemory, files] : {std::pair(8, 0), std::pair(0, 2)}) {
        RV_PMK_SetImgsInBufferNum(inMemory);
        kept_.clear();
        start(kSmall);
        turn({3, 0});
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), files);
    }
    EXPECT_EQ(std::filesystem::file_size(folder_ / "1.data"), kSmall.area() * 4u);
}

TEST_F(Sweep, StitchesOnlyTheFramesBeforeAFailedSpill) {
    start(kSmall);
    std::filesystem::create_directory(folder_ / "0.data");
    turn({3, 0});
    EXPECT_EQ(RV_PmkProcessSrcImgList_OptNewAlg(engine_), Result::FrameLost);
    expectTruePanorama(6);
}

TEST_F(Sweep, StitchesOnlyTheFramesBeforeAShortSpillFile) {
    start(kSmall);
    turn({3, 0});
    std::filesystem::resize_file(folder_ / "1.data", 1000);
    EXPECT_EQ(RV_PmkProcessSrcImgList_OptNewAlg(engine_), Result::FrameLost);
    expectTruePanorama(7);
}

TEST_F(Sweep, RefusesBadArguments) {
    const std::vector<std::uint8_t> frame(16);
    EXPECT_EQ(RV_Init_Video_PMK_BGRA(engine_, 0, 2, 8, folder_), Result::BadArgument);
    EXPECT_EQ(RV_Init_Video_PMK_BGRA(engine_, 2, 2, 7, folder_), Result::BadArgument);
    EXPECT_EQ(RV_PmkPreProcessCurImg_OptNewAlg(engine_, frame, 8), Result::BadArgument);
    EXPECT_EQ(RV_PmkProcessSrcImgList_OptNewAlg(engine_), Result::BadArgument);
    EXPECT_EQ(RV_PmkGetResultImgInfo(engine_).pixels, nullptr);

    ASSERT_EQ(RV_Init_Video_PMK_BGRA(engine_, 2, 3, 8, folder_), Result::Ok);
    EXPECT_EQ(RV_PmkPreProcessCurImg_OptNewAlg(engine_, frame, 8), Result::BadArgument);
    EXPECT_EQ(RV_PmkProcessSrcImgList_OptNewAlg(engine_), Result::Ok);
    EXPECT_EQ(RV_PmkGetResultImgInfo(engine_).rect, Extent());
}

}  // namespace
