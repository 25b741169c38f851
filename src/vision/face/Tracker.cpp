#include "vision/face/Tracker.h"

#include <cstdlib>

namespace face {
namespace {

// Overlaps are in 1024ths.
constexpr int kSameFaceOverlap = 204;
constexpr int kDuplicateOverlap = 307;
constexpr int kFramesToResize = 3;
constexpr int kLargestIgnoredMove = 10;

int overlap(const Rect& a, const Rect& b, int ofArea) {
    return static_cast<int>(std::int64_t{1024} * intersectionArea(a, b) / ofArea);
}

struct Match {
    int face = -1;
    int score = 0;
};

Match bestMatch(const Rect& detection, const Tracker::Faces& faces) {
    Match best;
    for (int i = 0; i < faces.size(); ++i) {
        const Rect& current = faces[i].current;
        const int score = overlap(detection, current, std::max(area(detection), area(current)));
        if (score > best.score)
            best = {i, score};
    }
    return best;
}

}  // namespace

void TrackedFace::update(const Rect& detection) {
    grow = detection.width > reported.width * 6 / 5 ? grow + 1 : 0;
    shrink = detection.width < reported.width * 4 / 5 ? shrink + 1 : 0;
    current = detection;
    lost = 0;
    ++hits;

    const Point from = centre(reported);
    const Point to = centre(detection);
    if (std::max(grow, shrink) >= kFramesToResize) {
        reported = detection;
        grow = shrink = 0;
    } else if (std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) > kLargestIgnoredMove) {
        reported.x = to.x - reported.width / 2;
        reported.y = to.y - reported.height / 2;
    }
}

ScanArea areaAround(const Rect& face, std::span<const int> widths, Size picture) {
    const Rect area = clamped(
        {face.x - face.width / 4, face.y - face.height / 4, face.width + face.width / 2, face.height + face.height / 2},
        picture);
    const int last = static_cast<int>(widths.size()) - 1;
    const int below = static_cast<int>(std::ranges::upper_bound(widths, face.width) - widths.begin()) - 1;
    if (below == 0 || last == 0)
        return {area, widths[0], widths[std::min(1, last)]};
    if (below > 0 && below + 2 <= last)
        return {area, widths[below - 1], widths[below + 2]};
    return {area, widths[last - 1], widths[last]};
}

void Tracker::ZQ_TKProcess(const Rects& detections, const SearchAround& searchAround) {
    // Every face counts as missed until something updates it.
    for (TrackedFace& face : faces_)
        ++face.lost;
    associate(detections);

    for (TrackedFace& face : faces_) {
        if (face.lost == 0)
            continue;
        RectMean mean;
        for (const Rect& window : searchAround(face.current))
            mean.add(RectMean(window));
        if (!mean.empty())
            face.update(mean.value());
    }
    g_OBJDisp();
}

void Tracker::associate(const Rects& detections) {
    std::array<Match, kZQMaxFaces> matches;
    std::ranges::transform(detections, matches.begin(), [this](const Rect& rect) { return bestMatch(rect, faces_); });

    std::array<bool, kZQMaxFaces> used{};
    for (int face = 0; face < faces_.size(); ++face) {
        const auto scoreForFace = [face](const Match& match) { return match.face == face ? match.score : 0; };
        const auto best = std::ranges::max_element(matches, {}, scoreForFace);
        if (scoreForFace(*best) > kSameFaceOverlap) {
            const int index = static_cast<int>(best - matches.begin());
            faces_[face].update(detections[index]);
            used[index] = true;
        }
    }
    for (int i = 0; i < detections.size(); ++i) {
        if (!used[i])
            faces_.add({.current = detections[i], .reported = detections[i]});
    }
}

void Tracker::g_OBJDisp() {
    std::array<bool, kCapacity> dropped{};
    std::ranges::transform(faces_, dropped.begin(), [](const TrackedFace& face) { return face.lost > 1; });
    faces_.removeIndices(dropped);

    dropped = {};
    for (int j = 0; j < faces_.size(); ++j) {
        if (dropped[j])
            continue;
        for (int k = j + 1; k < faces_.size(); ++k) {
            const Rect& a = faces_[j].current;
            const Rect& b = faces_[k].current;
            if (overlap(a, b, std::min(area(a), area(b))) > kDuplicateOverlap)
                dropped[faces_[k].hits < faces_[j].hits ? k : j] = true;
        }
    }
    faces_.removeIndices(dropped);
}

}  // namespace face
