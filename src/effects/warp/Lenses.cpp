// Warps that bend the picture about a centre.

#include "effects/core/Families.h"
#include "effects/pixels/Arithmetic.h"
#include "effects/pixels/Sums.h"
#include "effects/warp/SourceMap.h"

#include <map>

using namespace effects;

namespace {

constexpr unsigned kLensParams = kDirtyScalar | kDirtyRadius | kDirtyCenter;

AME_POS centreOf(const AME_INST& inst) {
    return {percentOf(inst.aWidth, clampPercent(inst.aCenter.aX)),
            percentOf(inst.aHeight, clampPercent(inst.aCenter.aY))};
}

/// From the centre to the farthest corner.
float reachOf(const AME_INST& inst) {
    const auto [x, y] = centreOf(inst);
    const double across = std::max(x, inst.aWidth - x);
    const double down = std::max(y, inst.aHeight - y);
    return static_cast<float>(std::sqrt(across * across + down * down));
}

/// bend(dx, dy, distance) takes a pixel's offset from the centre, and gives the offset of its source.
template <class Bend>
int warpAboutCentre(Pixels image, AME_INST& inst, Bend bend) {
    const auto centreX = static_cast<float>(centreOf(inst).aX);
    const auto centreY = static_cast<float>(centreOf(inst).aY);
    return warpThroughMap(image, inst, kLensParams, [=](float x, float y) {
        const float dx = x - centreX;
        const float dy = y - centreY;
        const AME_FLOATPOS offset = bend(dx, dy, std::sqrt(dx * dx + dy * dy));
        return AME_FLOATPOS{centreX + offset.aX, centreY + offset.aY};
    });
}

int DoWarpTunnel(AME_IMAGE& image, AME_INST& inst) {
    const auto radius =
        static_cast<float>(limit_min_max(inst.aRadius, 2, 100) * std::min(inst.aWidth, inst.aHeight) / 200);
    return warpAboutCentre(image, inst, [=](float dx, float dy, float distance) {
        return distance <= radius ? AME_FLOATPOS{dx, dy} : AME_FLOATPOS{radius * dx / distance, radius * dy / distance};
    });
}

int DoWarpEnlarge(AME_IMAGE& image, AME_INST& inst) {
    const float reach = reachOf(inst);
    const float base = reach * static_cast<float>(100 - clampPercent(inst.aScalar)) / 100;
    return warpAboutCentre(image, inst, [=](float dx, float dy, float distance) {
        const float scale = (base + distance) / (reach + base);
        return AME_FLOATPOS{dx * scale, dy * scale};
    });
}

int DoWarpNarrow(AME_IMAGE& image, AME_INST& inst) {
    const float reach = reachOf(inst);
    const float power = 1 / (1 + static_cast<float>(limit_min_max(inst.aScalar, 1, 100)) / 100);
    return warpAboutCentre(image, inst, [=](float dx, float dy, float distance) {
        const float share = distance / reach;
        const float scale = share > 0 ? power * std::pow(share, power) / share : 0;
        return AME_FLOATPOS{dx * scale, dy * scale};
    });
}

int DoWarpWhirl(AME_IMAGE& image, AME_INST& inst) {
    constexpr float kTurnPerStep = 0.031415924F;
    const float reach = std::floor(reachOf(inst));
    const float turn = static_cast<float>(limit_min_max(inst.aScalar, 1, 100)) * kTurnPerStep;
    return warpAboutCentre(image, inst, [=](float dx, float dy, float distance) {
        const float nearness = 1 - distance / reach;
        const float cosine = std::cos(turn * nearness * nearness);
        const float sine = std::sin(turn * nearness * nearness);
        return AME_FLOATPOS{cosine * dx - sine * dy, cosine * dy + sine * dx};
    });
}

struct Vector3 {
    float x, y, z;
};

/// The zero vector where the ray is wholly reflected.
Vector3 DoRefract(Vector3 incident, Vector3 normal, float ratio) {
    const float cosine = normal.x * incident.x + normal.y * incident.y + normal.z * incident.z;
    const float remaining = 1 - ratio * ratio * (1 - cosine * cosine);
    if (remaining < 0)
        return {};
    const float bend = ratio * cosine + std::sqrt(remaining);
    return {ratio * incident.x - bend * normal.x, ratio * incident.y - bend * normal.y,
            ratio * incident.z - bend * normal.z};
}

/// A glass ball in the middle of the picture. Lengths are shares of the longer side.
struct Fisheye {
    float width;
    float height;
    float radius;

    /// The point of the ball over a pixel; its height is 0 outside the ball.
    Vector3 surfaceAt(float x, float y) const {
        const auto centred = [](float share, float scale) { return scale * share + (1 - scale) / 2 - 0.5F; };
        const float u = centred(x / width, std::min(1.0F, width / height));
        const float v = centred(y / height, std::min(1.0F, height / width));
        return {u, v, std::sqrt(std::max(radius * radius - (u * u + v * v), 0.0F))};
    }

    AME_FLOATPOS sourceOf(float x, float y) const {
        constexpr float kGlass = 0.75F;
        const auto [u, v, z] = surfaceAt(x, y);
        const Vector3 ray = DoRefract({0, 0, -1}, {u / radius, v / radius, z / radius}, kGlass);
        return {width * (0.5F - ray.x), height * (0.5F - ray.y)};
    }

    /// From the glass outwards: a shadow, a grey barrel, its fading edge, and black.
    void shadeRim(Pixel& p, float x, float y) const {
        constexpr int kBarrel = 39;
        constexpr float kShadowInset = 0.0271875F;
        constexpr float kBarrelInset = 0.019375F;
        constexpr float kFadeInset = 0.00375F;
        const Vector3 point = surfaceAt(x, y);
        const float distance = std::sqrt(point.x * point.x + point.y * point.y);
        const int shadow = static_cast<int>((distance - (radius - kShadowInset)) * 128 * 255);
        const int fade = static_cast<int>((distance - (radius - kFadeInset)) / kFadeInset * 255);
        const int barrel = distance <= radius - kFadeInset ? kBarrel : std::max(((255 - fade) * kBarrel) >> 8, 0);
        p.apply([&](int glass) {
            const int rim =
                distance <= radius - kBarrelInset ? (glass * (255 - shadow) + kBarrel * shadow) >> 8 : barrel;
            return distance <= radius - kShadowInset ? glass : rim;
        });
        p.a = distance > radius ? 255 : p.a;
    }
};

int DoWarpFisheye(AME_IMAGE& image, AME_INST& inst) {
    const Fisheye lens{static_cast<float>(image.aWidth), static_cast<float>(image.aHeight),
                       static_cast<float>(inst.aRadius) / 100 * 0.25F + 0.25F};
    const int status =
        warpThroughMap(image, inst, kLensParams, [lens](float x, float y) { return lens.sourceOf(x, y); });
    if (status == kAmeOk)
        forEachPixel(
            image, [lens](Pixel& p, int x, int y) { lens.shadeRim(p, static_cast<float>(x), static_cast<float>(y)); });
    return status;
}

/// The zoom blur. A large picture takes hundreds of samples, but their scales are cut to 1/256, so most coincide and
/// are fetched once with a weight.
int DoWarpRadialBlur(AME_IMAGE& image, AME_INST& inst) {
    constexpr std::int64_t kUnit = 65536;
    const Pixels copy = keptCopy(inst);
    const AME_POS centre = centreOf(inst);
    const int samples = std::max(20, inst.aRadius * copy.width / 256);
    const std::int64_t step = samples * kUnit / (std::int64_t{samples - 1} * std::max(copy.width, copy.height));
    std::map<int, int> weightOfScale;
    for (int k = 0; k < samples; ++k)
        ++weightOfScale[static_cast<int>((kUnit - k * step) >> 8)];

    forEachBand(copy.height, copy.width, [=, &weightOfScale, picture = Pixels(image)](int first, int end) {
        ColorSums sums(copy.width);
        for (int y = first; y < end; ++y) {
            sums.clear();
            for (const auto& [scale, weight] : weightOfScale) {
                const Word* row = &copy.nearest(0, mix(centre.aY, y, scale));
                sums.addRun(0, copy.width, weight, [row, centre, zoom = scale, last = copy.width - 1](int x) {
                    return unpack(row[std::min(std::max(mix(centre.aX, x, zoom), 0), last)]);
                });
            }
            sums.storeRun(picture.row(y), 0, copy.width, [=](int sum, int) { return quotient(sum, samples); });
        }
    });
    return kAmeOk;
}

}  // namespace

void effects::addLenses(DispatchTables& tables) {
    auto& map = tables.warpFunMap;
    map.add(1032, DoWarpTunnel);
    map.add(1033, DoWarpEnlarge);
    map.add(1034, DoWarpNarrow);
    map.add(1035, DoWarpWhirl);
    map.add(1042, DoWarpRadialBlur);
    map.add(1054, DoWarpFisheye);
}
