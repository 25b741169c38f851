#pragma once

// The loops that own threads and rows; an effect says only what happens to a pixel or a row.
//
// A body runs on several threads at once and in no order, so it must not read what another call writes. It is copied
// and inlined into the loop, once for AVX2 and once for any processor; both give the same bits. Capture numbers and
// planes by value and tables by reference, or the compiler cannot vectorise it.

#include "effects/pixels/Plane.h"

#include <functional>
#include <type_traits>

namespace effects {
namespace detail {

void runInBands(int count, int pixelsEach, const std::function<void(int first, int end)>& band);

#if defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
bool hasAvx2();

template <class Body>
[[gnu::flatten, gnu::target("avx2")]] void runWithAvx2(Body body, int first, int end) {
    body(first, end);
}

template <class Body>
void runBand(const Body& body, int first, int end) {
    if (hasAvx2())
        runWithAvx2(body, first, end);
    else
        Body{body}(first, end);
}
#else
template <class Body>
void runBand(const Body& body, int first, int end) {
    Body{body}(first, end);
}
#endif

}  // namespace detail

/// Calls body(first, end) for bands that together cover 0..count, for work that needs scratch or running sums. Where
/// the bands are cut varies. `pixelsEach` is the work of one item; a small job stays on the calling thread.
template <class Body>
void forEachBand(int count, int pixelsEach, const Body& body) {
    detail::runInBands(count, pixelsEach, [&body](int first, int end) { detail::runBand(body, first, end); });
}

/// Calls body(y).
template <class T, class Body>
void forEachRow(const Plane<T>& plane, Body body) {
    forEachBand(plane.height, plane.width, [body](int first, int end) {
        for (int y = first; y < end; ++y)
            body(y);
    });
}

/// Calls body(T& element, x, y) for all that lies at least `margin` from the edge.
template <class T, class Body>
void forEachElement(const Plane<T>& plane, Body body, int margin = 0) {
    forEachBand(plane.height - 2 * margin, plane.width, [=](int first, int end) {
        const int right = plane.width - margin;
        for (int y = first + margin; y < end + margin; ++y) {
            T* const row = plane.row(y);
#pragma GCC ivdep
            for (int x = margin; x < right; ++x)
                body(row[x], x, y);
        }
    });
}

/// Calls body(Pixel&) or body(Pixel&, x, y) for all that lies at least `margin` from the edge, and stores the pixel.
template <class Body>
void forEachPixel(Pixels image, Body body, int margin = 0) {
    const auto onWord = [body](Word& word, [[maybe_unused]] int x, [[maybe_unused]] int y) {
        Pixel p = unpack(word);
        if constexpr (std::is_invocable_v<Body, Pixel&>)
            body(p);
        else
            body(p, x, y);
        word = pack(p);
    };
    forEachElement(image, onWord, margin);
}

/// Calls body(Pixel&, the layer's pixel at the same place) wherever the two overlap.
template <class Body>
void forEachPixelPair(Pixels image, Pixels layer, Body body) {
    forEachPixel(image.part(0, 0, layer.width, layer.height),
                 [=](Pixel& p, int x, int y) { body(p, unpack(layer.at(x, y))); });
}

/// Calls body(Pixel&, squared distance) for what the picture has nearer to (cx, cy) than `radius`.
template <class Body>
void forEachPixelInDisc(Pixels image, int cx, int cy, int radius, Body body) {
    const int left = std::max(cx - radius, 0);
    const int top = std::max(cy - radius, 0);
    forEachPixel(image.part(left, top, cx + radius, cy + radius), [=](Pixel& p, int x, int y) {
        const std::int64_t dx = left + x - cx;
        const std::int64_t dy = top + y - cy;
        if (dx * dx + dy * dy < std::int64_t{radius} * radius)
            body(p, dx * dx + dy * dy);
    });
}

/// Replaces each colour channel by rule(channel).
template <class Rule>
void mapChannels(Pixels image, Rule rule) {
    forEachPixel(image, [rule](Pixel& p) { p.apply(rule); });
}

/// Replaces each colour channel by rule(channel, the layer's channel).
template <class Rule>
void blendChannels(Pixels image, Pixels layer, Rule rule) {
    forEachPixelPair(image, layer, [rule](Pixel& p, Pixel over) { p.apply(rule, over); });
}

/// Fills `plane`, which is as large as the picture and apart from it, with measure(Pixel).
template <class T, class Measure>
void extractPlane(Pixels image, const Plane<T>& plane, Measure measure) {
    forEachElement(plane, [=](T& value, int x, int y) { value = static_cast<T>(measure(unpack(image.at(x, y)))); });
}

/// The two are of one size and apart.
void copyPixels(Pixels from, Pixels to);

}  // namespace effects
