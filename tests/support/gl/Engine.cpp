#include "support/gl/Engine.h"

#include "platform/gl/Context.h"
#include "platform/gl/Director.h"
#include "platform/image/Image.h"
#include "support/Paths.h"

#include <stdexcept>

namespace test {

void startEngine() {
    gl::Director& director = gl::Director::shared();
    if (director.context())
        return;
    director.setContext(gl::Context::create());
    if (!director.context())
        throw std::runtime_error("There is no GL");
    director.initialization();
}

QImage photographOfSize(QSize size) {
    const int side = std::max(size.width(), size.height());
    const auto photograph = image::Image::fromFile(photographPath(), {side, side});
    return photograph.resized(size).bitmap().convertToFormat(QImage::Format_RGB32);
}

double meanDifference(const QImage& a, const QImage& b, int margin) {
    if (a.isNull() || a.size() != b.size())
        return 255;
    const QRect area = a.rect().marginsRemoved({margin, margin, margin, margin});
    int64_t sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* first = a.constScanLine(y);
        const uchar* second = b.constScanLine(y);
        for (int i = 4 * area.left(); i <= 4 * area.right(); i += 4)
            sum += abs(first[i] - second[i]) + abs(first[i + 1] - second[i + 1]) + abs(first[i + 2] - second[i + 2]);
    }
    return static_cast<double>(sum) / (3.0 * area.width() * area.height());
}

}  // namespace test
