#pragma once

#include "effects/AmEffect.h"
#include "effects/pixels/Pixel.h"

#include <concepts>
#include <cstddef>

namespace effects {

/// A view of rows that someone else owns. Cheap to copy; loops should capture it by value.
template <class T>
struct Plane {
    T* data = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;  ///< In elements.

    Plane() = default;
    Plane(void* storage, int columns, int rows)
        : data(static_cast<T*>(storage)), width(columns), height(rows), stride(columns) {}
    Plane(const AME_IMAGE& image) requires std::same_as<T, Word> : data(reinterpret_cast<T*>(image.aImage)),
                                                                   width(image.aWidth),
                                                                   height(image.aHeight),
                                                                   stride(image.aLineBytes / 4) {}

    explicit operator bool() const { return data != nullptr; }

    T* row(int y) const { return data + y * stride; }
    T& at(int x, int y) const { return row(y)[x]; }
    /// Outside the plane, the nearest element of its edge.
    T& nearest(int x, int y) const { return at(limit_min_max(x, 0, width - 1), limit_min_max(y, 0, height - 1)); }
    bool contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

    /// Columns [left, right) of rows [top, bottom), clipped to the plane.
    Plane part(int left, int top, int right, int bottom) const {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, width);
        bottom = std::min(bottom, height);
        if (left >= right || top >= bottom)
            return {};
        Plane view(&at(left, top), right - left, bottom - top);
        view.stride = stride;
        return view;
    }
};

using Pixels = Plane<Word>;
using Bytes = Plane<std::uint8_t>;

}  // namespace effects
