#pragma once

#include "effects/pixels/Plane.h"

#include <QImage>

#include <functional>
#include <ostream>
#include <vector>

namespace effects {

void PrintTo(const Pixel& p, std::ostream* out);

/// Pixels for a test, in a block of exactly their size, so that a sanitizer sees any step outside.
class Picture {
public:
    Picture(int width, int height, Pixel fill = {0, 0, 0, 255});
    Picture(int width, int height, const std::function<Pixel(int x, int y)>& paint);
    explicit Picture(const QImage& image);

    /// The sample photograph, stretched to the size.
    static Picture photograph(int width, int height);
    /// Random in all four channels, and the same for the same seed.
    static Picture noise(int width, int height, unsigned seed = 1);
    /// The effect's merge picture from the bundle; mid-grey when it names none.
    static Picture mergePicture(int id, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel at(int x, int y) const { return unpack(words_[y * width_ + x]); }
    AME_IMAGE record() { return AME_IMAGE::of(words_.data(), width_, height_); }
    Pixels pixels() { return record(); }
    /// Opaque, whatever the alpha.
    QImage toImage() const;

    /// Runs the effect in place and gives its status.
    int run(const Instance& effect, Picture* merge = nullptr, tag_ACOLOR* outColor = nullptr);

    bool operator==(const Picture&) const = default;

private:
    int width_;
    int height_;
    std::vector<Word> words_;
};

/// Prints the size and the first pixels.
void PrintTo(const Picture& picture, std::ostream* out);

template <class T>
int set(const Instance& effect, unsigned type, const T& value) {
    return SetAmEffect(effect.get(), type, &value);
}

/// Every id that has a function.
std::vector<int> allEffectIds();

}  // namespace effects
