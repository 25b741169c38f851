#include "render/looks/Deformation.h"

#include "effects/pixels/Loops.h"
#include "platform/gl/Texture.h"

#include <cmath>
#include <numbers>

namespace render {
namespace {

using Texel = std::array<uint8_t, 4>;

/// One coordinate of a source, as the three bytes that the textures hold of it.
struct Encoded {
    uint8_t coarse;
    uint8_t fine;
    uint8_t fraction;
};

Encoded encode(double position, int side) {
    const auto whole = static_cast<int>(position);
    const double scaled = 255.0 * whole / side;
    const auto coarse = static_cast<uint8_t>(scaled);
    const double fineSteps = std::ceil(255 / (side / 255.0 + 1));
    return {coarse, static_cast<uint8_t>(fineSteps * (scaled - coarse)),
            static_cast<uint8_t>(255 * (position - whole) + 0.5)};
}

QPointF rotated(QPointF vector, double angle) {
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return {vector.x() * cosine - vector.y() * sine, vector.x() * sine + vector.y() * cosine};
}

QPointF displaced(Deformation deformation, QSize picture, QPointF fromCenter) {
    const double radius = std::sqrt(QPointF::dotProduct(fromCenter, fromCenter));
    const QPoint corner((picture.width() + 1) / 2, (picture.height() + 1) / 2);
    const double reach = radius / std::sqrt(QPoint::dotProduct(corner, corner));
    switch (deformation) {
    case Deformation::BigFace: return fromCenter * (0.5 + reach) / 1.5;
    case Deformation::SuperChin: return reach == 0 ? fromCenter : fromCenter * 2 / (3 * std::cbrt(reach));
    case Deformation::Whirl: return rotated(fromCenter, (1 - reach) * (1 - reach) * std::numbers::pi / 2);
    case Deformation::Tunnel: break;
    }
    const int mouth = std::min(picture.width(), picture.height()) / 4;
    return radius > mouth ? fromCenter * mouth / radius : fromCenter;
}

}  // namespace

QPointF deformationSource(Deformation deformation, QSize picture, QPoint pixel) {
    const QPoint center(picture.width() / 2, picture.height() / 2);
    const QPointF source = center + displaced(deformation, picture, pixel - center);
    return {std::clamp(source.x(), 0.0, picture.width() - 1.0), std::clamp(source.y(), 0.0, picture.height() - 1.0)};
}

Textures createDisplacementTextures(Deformation deformation, QSize picture) {
    if (picture.isEmpty())
        return {};
    const size_t count = static_cast<size_t>(picture.width()) * picture.height();
    const std::unique_ptr<Texel[]> block(new (std::nothrow) Texel[2 * count]);
    if (!block)
        return {};

    effects::forEachBand(picture.height(), picture.width(), [&](int first, int end) {
        size_t index = static_cast<size_t>(first) * picture.width();
        for (int y = first; y < end; ++y) {
            for (int x = 0; x < picture.width(); ++x, ++index) {
                const QPointF source = deformationSource(deformation, picture, {x, y});
                const Encoded across = encode(source.x(), picture.width());
                const Encoded down = encode(source.y(), picture.height());
                block[index] = {across.coarse, across.fraction, down.coarse, down.fraction};
                block[count + index] = {across.fine, down.fine, 0, 0};
            }
        }
    });

    Textures textures;
    for (const size_t start : {size_t{0}, count}) {
        textures.push_back(std::make_shared<gl::Texture>(&block[start], gl::PixelFormat::RGBA8888, picture));
        // Filtering would round each byte on its own, by several pixels. The shader blends decoded sources instead.
        textures.back()->setAliasTexParameters();
    }
    return textures;
}

}  // namespace render
