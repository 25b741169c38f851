#pragma once

#include "vision/face/FaceEngine.h"

#include <algorithm>
#include <array>

namespace face {

using Rect = ZQRect;

struct Point {
    int x = 0;
    int y = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

inline constexpr Size kFaceWindow{20, 20};
inline constexpr Size kSmileWindow{24, 18};

inline int area(const Rect& rect) {
    return rect.width * rect.height;
}

inline Point centre(const Rect& rect) {
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

inline int intersectionArea(const Rect& a, const Rect& b) {
    const int width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const int height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return width > 0 && height > 0 ? width * height : 0;
}

/// Moves the corner into the picture, then cuts what reaches beyond the far edges.
inline Rect clamped(const Rect& rect, Size picture) {
    const int x = std::max(rect.x, 0);
    const int y = std::max(rect.y, 0);
    return {x, y, std::min(rect.width, picture.width - x), std::min(rect.height, picture.height - y)};
}

/// The running mean of some rectangles, field by field and rounded down.
class RectMean {
public:
    RectMean() = default;
    explicit RectMean(const Rect& first) : sum_(first), count_(1) {}

    void add(const RectMean& other) {
        sum_ = {sum_.x + other.sum_.x, sum_.y + other.sum_.y, sum_.width + other.sum_.width,
                sum_.height + other.sum_.height};
        count_ += other.count_;
    }
    bool empty() const { return count_ == 0; }
    Rect value() const { return {sum_.x / count_, sum_.y / count_, sum_.width / count_, sum_.height / count_}; }

private:
    Rect sum_;
    int count_ = 0;
};

/// A list that needs no allocation, and drops what is added beyond its capacity.
template <class T, int Capacity>
class BoundedList {
public:
    BoundedList() = default;
    BoundedList(std::initializer_list<T> items) {
        for (const T& item : items)
            add(item);
    }

    void add(const T& item) {
        if (!full())
            items_[size_++] = item;
    }
    void clear() { size_ = 0; }

    /// Keeps the order.
    void removeIndices(const std::array<bool, Capacity>& removed) {
        int kept = 0;
        for (int i = 0; i < size_; ++i) {
            if (!removed[i])
                items_[kept++] = items_[i];
        }
        size_ = kept;
    }

    /// The last item takes the place of each one that goes.
    void removeUnordered(auto shouldGo) {
        for (int i = 0; i < size_;) {
            if (shouldGo(items_[i]))
                items_[i] = items_[--size_];
            else
                ++i;
        }
    }

    int size() const { return size_; }
    bool full() const { return size_ == Capacity; }
    T& operator[](int index) { return items_[index]; }
    const T& operator[](int index) const { return items_[index]; }
    T* begin() { return items_.data(); }
    T* end() { return begin() + size_; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return begin() + size_; }

private:
    std::array<T, Capacity> items_{};
    int size_ = 0;
};

using Rects = BoundedList<Rect, kZQMaxFaces>;

}  // namespace face
