#include "effects/support/Picture.h"

#include "effects/EffectNames.h"
#include "effects/core/Dispatch.h"
#include "effects/core/Random.h"
#include "platform/image/Image.h"
#include "support/Paths.h"

#include <QImageReader>

#include <cstring>

namespace effects {

void PrintTo(const Pixel& p, std::ostream* out) {
    *out << "{b " << p.b << ", g " << p.g << ", r " << p.r << ", a " << p.a << '}';
}

void PrintTo(const Picture& picture, std::ostream* out) {
    *out << picture.width() << " x " << picture.height() << ' ';
    for (int x = 0; x < std::min(picture.width(), 4); ++x)
        PrintTo(picture.at(x, 0), out);
}

Picture::Picture(int width, int height, Pixel fill)
    : width_(width), height_(height), words_(width * height, pack(fill)) {}

Picture::Picture(int width, int height, const std::function<Pixel(int, int)>& paint) : Picture(width, height) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            words_[y * width + x] = pack(paint(x, y));
}

Picture::Picture(const QImage& image) : Picture(image.width(), image.height()) {
    const QImage words = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::memcpy(words_.data(), words.constBits(), words.sizeInBytes());
}

Picture Picture::photograph(int width, int height) {
    QImageReader reader(test::photographPath());
    reader.setScaledSize({width, height});
    return Picture(reader.read());
}

Picture Picture::noise(int width, int height, unsigned seed) {
    return {width, height, [seed](int x, int y) { return unpack(randomAt(seed, x, y)); }};
}

Picture Picture::mergePicture(int id, int width, int height) {
    const std::string_view name = mergeImageName(id);
    if (name.empty())
        return {width, height, Pixel{128, 128, 128, 255}};
    const QImage bitmap = image::Image::named(QString::fromUtf8(name.data(), std::ssize(name))).bitmap();
    return Picture(bitmap.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QImage Picture::toImage() const {
    const QImage view(reinterpret_cast<const uchar*>(words_.data()), width_, height_, QImage::Format_RGB32);
    return view.convertToFormat(QImage::Format_RGB888);
}

int Picture::run(const Instance& effect, Picture* merge, tag_ACOLOR* outColor) {
    AME_IMAGE image = record();
    const AME_IMAGE layer = merge ? merge->record() : AME_IMAGE{};
    return ExcuteAmEffect(effect.get(), &image, merge ? &layer : nullptr, outColor);
}

std::vector<int> allEffectIds() {
    std::vector<int> ids;
    for (int id = kFilterIds.first; id <= kMergeIds.last; ++id)
        if (hasFunction(id))
            ids.push_back(id);
    return ids;
}

}  // namespace effects
