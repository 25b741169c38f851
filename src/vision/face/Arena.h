#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <type_traits>

namespace face {

/// Hands out consecutive pieces of someone else's buffer. Nothing is ever given back or destroyed.
class Arena {
public:
    explicit Arena(std::span<std::uint8_t> buffer) : next_(buffer.data()), size_(buffer.size()), left_(size_) {}

    /// Value-initialised objects. Throws std::bad_alloc when they do not fit.
    template <class T>
    std::span<T> take(std::size_t count) {
        T* first = static_cast<T*>(reserve<T>(count));
        std::uninitialized_value_construct_n(first, count);
        return {first, count};
    }

    /// Room for objects that the caller constructs. Throws std::bad_alloc when they do not fit.
    template <class T>
    void* reserve(std::size_t count = 1) {
        static_assert(std::is_trivially_destructible_v<T>);
        const std::size_t bytes = count * sizeof(T);
        if (count > left_ || !std::align(alignof(T), bytes, next_, left_))
            throw std::bad_alloc();
        void* place = next_;
        next_ = static_cast<std::uint8_t*>(next_) + bytes;
        left_ -= bytes;
        return place;
    }

    std::size_t used() const { return size_ - left_; }

private:
    void* next_;
    std::size_t size_;
    std::size_t left_;
};

}  // namespace face
