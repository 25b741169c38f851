#include "Evaluation.h"

#include "Parallel.h"
#include "Scene.h"

#include <atomic>
#include <ostream>

namespace train {

face::Faces lastAnswer(const cv::Mat1b& frame, int times, const face::Models& models) {
    thread_local std::vector<std::uint8_t> buffer(kZQWorkBufferSize);
    face::Arena arena(buffer);
    face::Pipeline pipeline(arena, {frame.cols, frame.rows}, ZQFDMode::QuickVideo, models);
    face::Faces faces;
    for (int i = 0; i < times; ++i)
        faces = pipeline.process(frame.data);
    return faces;
}

const face::Face* centralFace(const face::Faces& faces, const cv::Mat1b& frame) {
    const face::Rect middle{frame.cols / 2, frame.rows / 2, 1, 1};
    const auto* found = std::ranges::find_if(
        faces, [&](const face::Face& face) { return face::intersectionArea(face.rect, middle) > 0; });
    return found == faces.end() ? nullptr : found;
}

const face::Face* photographedFace(const face::Faces& faces, const cv::Mat1b& frame, const Photo& photo) {
    // The middle of the frame stands for the face only where OpenCV's cascades mark none: where they mark it,
    // a rectangle elsewhere is not that face, however central.
    if (photo.face.size == 0)
        return centralFace(faces, frame);
    // Both cascades draw a face larger or smaller than the other, but not by half.
    constexpr double kSizes = 2;
    const cv::Point2d mark = inFrame(photo, photo.face.centre);
    const double size = (inFrame(photo, photo.face.centre + cv::Point2d(photo.face.size, 0)) - mark).x;
    const face::Rect point{cvFloor(mark.x), cvFloor(mark.y), 1, 1};
    const auto* found = std::ranges::find_if(faces, [&](const face::Face& face) {
        return face::intersectionArea(face.rect, point) > 0 && face.rect.width * kSizes >= size &&
               face.rect.width <= kSizes * size;
    });
    return found == faces.end() ? nullptr : found;
}

Figures evaluate(const Photos& unmarked, const face::Models& models) {
    const Photos photos = located(unmarked);
    constexpr int kTimes = 10;
    constexpr int kSmileLevel = face::smileLevelOf(face::kWindowsOfASmile);
    std::atomic<int> rectangles = 0;
    std::atomic<int> found = 0;
    std::atomic<int> agreed = 0;
    parallelFor(photos.size(), [&](int i) {
        const cv::Mat1b frame = framed(photos[i]);
        const face::Faces faces = lastAnswer(frame, kTimes, models);
        rectangles += faces.size();
        if (const face::Face* face = photographedFace(faces, frame, photos[i])) {
            ++found;
            agreed += (face->smileLevel >= kSmileLevel) == photos[i].smiles;
        }
    });
    const auto share = [](int part, std::size_t whole) { return whole > 0 ? 1.0 * part / whole : 0; };
    return {share(found, photos.size()), share(rectangles - found, photos.size()), share(agreed, found)};
}

std::ostream& operator<<(std::ostream& out, const Figures& figures) {
    out.precision(4);
    return out << "faces.found " << figures.found << "\nfaces.false " << figures.falseFaces << "\nfaces.smile "
               << figures.smile << '\n';
}

}  // namespace train
