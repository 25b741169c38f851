#include "Scene.h"

#include <opencv2/imgproc.hpp>

#include <numbers>

namespace train {
namespace {

bool chance(double share, cv::RNG& random) {
    return random.uniform(0.0, 1.0) < share;
}

/// Draws `picture` on `canvas` so that the mark `from` comes to lie at `to`.
void place(const cv::Mat1b& picture, const Mark& from, const Mark& to, double stretch, cv::BorderTypes border,
           cv::Mat1b& canvas) {
    // Warping alone would alias when it shrinks.
    const double scale = to.size / from.size;
    const double shrink = scale < 0.7 ? scale : 1;
    cv::Mat1b source = picture;
    if (shrink < 1)
        cv::resize(picture, source, {}, shrink, shrink, cv::INTER_AREA);

    const auto turn = [](double a) { return cv::Matx22d(std::cos(a), -std::sin(a), std::sin(a), std::cos(a)); };
    const cv::Matx22d linear = turn(to.tilt) * cv::Matx22d(stretch, 0, 0, 1) * turn(-from.tilt) * (scale / shrink);
    const cv::Point2d half(0.5, 0.5);
    const cv::Point2d shift = to.centre - half - linear * (from.centre * shrink - half);
    const cv::Matx23d transform(linear(0, 0), linear(0, 1), shift.x, linear(1, 0), linear(1, 1), shift.y);
    cv::warpAffine(source, canvas, transform, canvas.size(), cv::INTER_LINEAR, border);
}

void placePhoto(const Photo& photo, cv::BorderTypes border, Scene& scene, cv::RNG& random) {
    const double side = chance(0.5, random) ? 1 : -1;
    scene.yaw = side * photo.yaw;
    // Left as it was taken, a photograph keeps the upright edges that rooms are full of.
    scene.face.tilt += chance(0.4, random) ? side * photo.face.tilt : random.gaussian(0.13);
    place(photo.grey, photo.face, scene.face, side * logUniform(0.93, 1.07, random), border, scene.grey);
}

/// Changes focus, tone curve, contrast, the side that the light comes from, and noise.
void expose(cv::Mat1b& grey, cv::RNG& random) {
    if (chance(0.2, random))
        cv::GaussianBlur(grey, grey, {5, 5}, random.uniform(0.5, 1.2));

    const double gamma = logUniform(0.6, 1.9, random);
    const double contrast = std::min(1.0, random.uniform(0.3, 1.4));
    const double black = random.uniform(0.0, 255 * (1 - contrast) * 0.6);
    std::array<double, 256> tone{};
    for (int level = 0; level < 256; ++level)
        tone[level] = black + 255 * contrast * std::pow(level / 255.0, gamma);

    const double slopeX = random.gaussian(0.3) / grey.cols;
    const double slopeY = random.gaussian(0.2) / grey.rows;
    const double noise = chance(0.5, random) ? random.uniform(0.0, 6.0) : 0;
    for (int y = 0; y < grey.rows; ++y) {
        for (int x = 0; x < grey.cols; ++x) {
            const double light = 1 + slopeX * (x - grey.cols / 2) + slopeY * (y - grey.rows / 2);
            grey(y, x) = cv::saturate_cast<uchar>(tone[grey(y, x)] * light + noise * random.uniform(-1.f, 1.f));
        }
    }
}

cv::Point2d somewhereIn(const cv::Mat& picture, cv::RNG& random) {
    const double x = random.uniform(0.2, 0.8);
    const double y = random.uniform(0.2, 0.8);
    return {x * picture.cols, y * picture.rows};
}

}  // namespace

double logUniform(double low, double high, cv::RNG& random) {
    return low * std::pow(high / low, random.uniform(0.0, 1.0));
}

Scene closeUp(const Photo& photo, double faceSize, cv::RNG& random) {
    const int side = cvRound(1.8 * faceSize);
    Scene scene{cv::Mat1b(side, side), {{side / 2.0, side / 2.0}, faceSize}};
    placePhoto(photo, cv::BORDER_REPLICATE, scene, random);
    expose(scene.grey, random);
    return scene;
}

Scene clutter(const Photo& photo, const std::vector<cv::Mat1b>& scenery, cv::RNG& random) {
    constexpr double kQuarterTurn = std::numbers::pi / 2;
    Scene scene{cv::Mat1b(kFrame.height, kFrame.width, static_cast<uchar>(random(256)))};
    const bool sceneryAlone = chance(0.2, random);
    if (sceneryAlone || chance(0.4, random)) {
        const cv::Mat1b& picture = scenery[random(static_cast<unsigned>(scenery.size()))];
        const Mark to{somewhereIn(scene.grey, random), logUniform(0.7, 1.6, random),
                      random.uniform(0.0, 4 * kQuarterTurn)};
        place(picture, {somewhereIn(picture, random), 1}, to, 1, cv::BORDER_REFLECT, scene.grey);
    }
    if (!sceneryAlone) {
        // On its side or its head a portrait shows hair, clothes and rooms afresh, and its face does not count.
        const int turns = chance(0.25, random) ? random.uniform(1, 4) : 0;
        scene.face = {somewhereIn(scene.grey, random), photo.face.size * logUniform(0.8, 2, random),
                      turns * kQuarterTurn};
        placePhoto(photo, cv::BORDER_TRANSPARENT, scene, random);
        if (turns != 0)
            scene.face = {};
    }
    expose(scene.grey, random);
    return scene;
}

namespace {

double fitToFrame(const Photo& photo) {
    return std::min(1.0, std::min(1.0 * kFrame.width / photo.grey.cols, 1.0 * kFrame.height / photo.grey.rows));
}

cv::Rect placeInFrame(cv::Size picture) {
    return {(kFrame.width - picture.width) / 2, (kFrame.height - picture.height) / 2, picture.width, picture.height};
}

}  // namespace

cv::Mat1b framed(const Photo& photo) {
    cv::Mat1b picture = photo.grey;
    if (const double fit = fitToFrame(photo); fit < 1)
        cv::resize(photo.grey, picture, {}, fit, fit, cv::INTER_AREA);
    cv::Mat1b frame(kFrame.height, kFrame.width, uchar{128});
    picture.copyTo(frame(placeInFrame(picture.size())));
    return frame;
}

cv::Point2d inFrame(const Photo& photo, cv::Point2d point) {
    const double fit = fitToFrame(photo);
    // As cv::resize sizes its result.
    const cv::Size scaled =
        fit < 1 ? cv::Size(cvRound(photo.grey.cols * fit), cvRound(photo.grey.rows * fit)) : photo.grey.size();
    const cv::Point2d scale(1.0 * scaled.width / photo.grey.cols, 1.0 * scaled.height / photo.grey.rows);
    return cv::Point2d(point.x * scale.x, point.y * scale.y) + cv::Point2d(placeInFrame(scaled).tl());
}

}  // namespace train
