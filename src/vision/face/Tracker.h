#pragma once

#include "vision/face/HaarCascade.h"
#include "vision/face/SmileHistory.h"

#include <functional>

namespace face {

struct TrackedFace {
    Rect current;   ///< The last detection.
    Rect reported;  ///< Follows `current` only when that clearly moves or changes size.
    int hits = 1;   ///< Frames in which it was seen.
    int lost = 0;   ///< Frames since then.
    int grow = 0;   ///< Frames in a row in which it was much wider than reported.
    int shrink = 0;
    SmileHistory smiles;

    void update(const Rect& detection);
};

/// Where and at which of the window `widths` to look again for a face that the search missed.
ScanArea areaAround(const Rect& face, std::span<const int> widths, Size picture);

/// Follows faces from frame to frame.
class Tracker {
public:
    static constexpr int kCapacity = 200;
    using Faces = BoundedList<TrackedFace, kCapacity>;
    /// Gives the face windows near where a face last was.
    using SearchAround = std::function<Rects(const Rect&)>;

    void ZQ_TKProcess(const Rects& detections, const SearchAround& searchAround);

    Faces& faces() { return faces_; }

private:
    void associate(const Rects& detections);
    /// Drops faces missed twice, and the less seen of two that overlap.
    void g_OBJDisp();

    Faces faces_;
};

}  // namespace face
