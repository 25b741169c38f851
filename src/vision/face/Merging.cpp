#include "vision/face/Merging.h"

#include <climits>
#include <cmath>

namespace face {
namespace {

using Flags = std::array<bool, kZQMaxFaces>;
/// Means of rectangles whose x and y are their centres.
using Clusters = BoundedList<RectMean, kZQMaxFaces>;

int distance(const Rect& a, const Rect& b) {
    return static_cast<int>(std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)));
}

/// One pass, in which each cluster may take in its nearest later one. False when none did.
bool mergeNearest(Clusters& clusters) {
    Rects means;
    for (const RectMean& cluster : clusters)
        means.add(cluster.value());

    Flags merged{};
    for (int k = 0; k < means.size(); ++k) {
        if (merged[k])
            continue;
        int nearest = k;
        int shortest = INT_MAX;
        for (int other = k + 1; other < means.size(); ++other) {
            if (const int apart = distance(means[k], means[other]); !merged[other] && apart < shortest) {
                nearest = other;
                shortest = apart;
            }
        }
        if (shortest < std::min(means[k].width, means[nearest].width) / 3) {
            clusters[k].add(clusters[nearest]);
            merged[nearest] = true;
        }
    }
    clusters.removeIndices(merged);
    return clusters.size() < means.size();
}

/// Lets `judge(i, j, removed)` mark either of every pair i < j that is still there. False when nothing went.
bool thinOut(Rects& rects, auto judge) {
    Flags removed{};
    const int count = rects.size();
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count && !removed[i]; ++j) {
            if (!removed[j])
                judge(i, j, removed);
        }
    }
    rects.removeIndices(removed);
    return rects.size() < count;
}

}  // namespace

void ZQ_PostProcess1(Rects& rects) {
    Clusters clusters;
    for (const Rect& rect : rects)
        clusters.add(RectMean({centre(rect).x, centre(rect).y, rect.width, rect.height}));
    while (mergeNearest(clusters)) {
    }
    rects.clear();
    for (const RectMean& cluster : clusters) {
        const Rect mean = cluster.value();
        rects.add({mean.x - mean.width / 2, mean.y - mean.height / 2, mean.width, mean.height});
    }
}

void ZQ_PostProcess(Rects& rects) {
    thinOut(rects, [&](int i, int j, Flags& removed) {
        const int shared = intersectionArea(rects[i], rects[j]);
        removed[i] = shared == area(rects[i]);
        removed[j] = !removed[i] && shared == area(rects[j]);
    });

    const auto keepLarger = [&](int i, int j, Flags& removed) {
        removed[j] = 2 * intersectionArea(rects[i], rects[j]) > std::min(area(rects[i]), area(rects[j]));
        if (removed[j] && area(rects[j]) > area(rects[i]))
            rects[i] = rects[j];
    };
    while (thinOut(rects, keepLarger)) {
    }
}

}  // namespace face
