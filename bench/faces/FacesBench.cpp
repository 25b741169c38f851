#include "Bench.h"
#include "support/Paths.h"
#include "support/Portraits.h"
#include "vision/face/FaceEngine.h"

#include <opencv2/objdetect.hpp>

#include <array>

namespace {

constexpr int kRuns = 7;
/// Whole searches and the four strips come round together after this many frames.
constexpr int kFramesPerCycle = 20;

/// A smiling person in a landscape, which keeps every stage busy.
QImage greyFrame(QSize size) {
    QImage frame = QImage(test::photographPath()).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    test::drawPerson(frame, test::portraitFace(size), test::Expression::Smiling);
    return frame.convertToFormat(QImage::Format_Grayscale8);
}

double engineSeconds(const QImage& frame, const ZQFDParam& param) {
    std::vector<std::uint8_t> buffer(kZQWorkBufferSize);
    ZQFDHandle handle{buffer.data(), kZQWorkBufferSize};
    if (!FD_ZQInit(handle, param, ZQFDMode::QuickVideo))
        throw std::runtime_error("The face engine does not start");

    std::array<ZQRect, kZQMaxFaces> rects;
    std::array<std::uint8_t, kZQMaxFaces> levels;
    int faces = 0;
    const double cycle = bench::medianSeconds(kRuns, [&] {
        for (int i = 0; i < kFramesPerCycle; ++i)
            faces = FD_ZQProcess(handle, param, frame.constBits(), ZQFDMode::QuickVideo, rects, levels);
    });
    if (faces == 0)
        throw std::runtime_error("The face engine misses the face, so its time says nothing");
    return cycle / kFramesPerCycle;
}

/// OpenCV's frontal face cascade on one thread, over the same window sizes as the engine.
double baselineSeconds(QImage frame, const ZQFDParam& param) {
    constexpr int kNeighbours = 3;
    cv::setNumThreads(1);
    cv::CascadeClassifier cascade(GLIMMORA_OPENCV_CASCADES "/haarcascade_frontalface_alt.xml");
    const cv::Mat1b grey(frame.height(), frame.width(), frame.bits());
    std::vector<cv::Rect> faces;
    return bench::medianSeconds(kRuns, [&] {
        cascade.detectMultiScale(grey, faces, param.scale / 1024.0, kNeighbours, 0, {param.minwidth, param.minwidth});
    });
}

void run() {
    const ZQFDParam param{320, 240};
    const QImage frame = greyFrame({param.width, param.height});
    bench::report("faces.time", engineSeconds(frame, param) / baselineSeconds(frame, param));
}

const bench::Suite suite("faces", run);

}  // namespace
