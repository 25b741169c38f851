// Stars, snow and bubbles. They live in the work buffer, and each run moves them on by one frame and draws them.

#include "effects/core/Families.h"
#include "effects/pixels/Loops.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <span>

using namespace effects;

namespace {

/// Its place is in a square space that is stretched over the picture. A radius of 0 asks for a new one.
struct Particle {
    int radius;
    int x;
    int y;
    int shade;  ///< Brightness; for a bubble, its colour as a Word.
};

constexpr int kFineSpace = 1024;
constexpr int kBubbleSpace = 256;

/// Empty without memory.
std::span<Particle> particlesOf(AME_INST& inst, std::size_t count) {
    if (!GetInstMem(inst, count * sizeof(Particle), kDirtySize))
        return {};
    if (inst.takeDirty(kDirtySize))
        std::memset(inst.aWorkBuf.data.get(), 0, inst.aWorkBuf.length);
    return {inst.aWorkBuf.as<Particle>(), count};
}

/// The scalar's share of the longer side, of which each effect makes its number of particles.
std::size_t density(const AME_INST& inst) {
    return static_cast<std::size_t>(limit_min_max(inst.aScalar, 1, 100)) * std::max(inst.aWidth, inst.aHeight);
}

/// Saves the live particles and gives the saved ones, each if the instance asks for it.
std::span<const Particle> particlesToDraw(AME_INST& inst, std::span<const Particle> live) {
    if (inst.aSaveState && ReMallocABuffer(inst.aSavedState, live.size_bytes()))
        std::ranges::copy(live, inst.aSavedState.as<Particle>());
    if (!inst.aUseSavedState)
        return live;
    return {inst.aSavedState.as<Particle>(), inst.aSavedState.length / sizeof(Particle)};
}

/// The way that bubbles go. Snow goes against it.
AME_POS headingOf(const AME_INST& inst) {
    constexpr AME_POS kHeadings[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    return kHeadings[limit_min_max(inst.aDirection, 0, 3)];
}

/// False when the particle is new or would leave its space.
bool advance(Particle& particle, AME_POS heading, int distance, int space) {
    particle.x += heading.aX * distance;
    particle.y += heading.aY * distance;
    const auto fits = [&](int position) { return position >= particle.radius && position + particle.radius < space; };
    return particle.radius != 0 && fits(particle.x) && fits(particle.y);
}

/// Calls shade(Pixel&, squared distance, squared radius) over the particle, which is pushed inside the picture.
template <class Shade>
void draw(Pixels image, const Particle& particle, int space, int radius, Shade shade) {
    const auto place = [=](std::int64_t position, int length) {
        return limit_min_max(static_cast<int>(position * length / space), radius, length - radius - 1);
    };
    forEachPixelInDisc(
        image, place(particle.x, image.width), place(particle.y, image.height), radius,
        [shade, rim = std::int64_t{radius} * radius](Pixel& p, std::int64_t squared) { shade(p, squared, rim); });
}

/// A star fades, and is born again in the same place.
void twinkle(Particle& star) {
    star.shade -= std::rand() & 15;
    if (star.radius > 0 && star.shade > 0)
        return;
    star.radius = std::rand() % 3 + 1;
    star.shade = (std::rand() & 63) | 192;
    if (star.x == 0 || star.y == 0) {
        star.x = std::rand() % (kFineSpace - 1) + 1;
        star.y = std::rand() % (kFineSpace - 1) + 1;
    }
}

int DoFilterStar(AME_IMAGE& image, AME_INST& inst) {
    const std::size_t count = density(inst) / 25;
    const auto stars = particlesOf(inst, count);
    if (stars.size() != count)
        return kAmeNoMemory;
    for (Particle& star : stars) {
        twinkle(star);
        draw(image, star, kFineSpace, star.radius, [&star](Pixel& p, std::int64_t squared, std::int64_t rim) {
            const auto glow = static_cast<int>(star.shade * (rim - squared) / rim);
            p.apply([glow](int value) { return (glow * 255 + value * (255 - glow)) >> 8; });
        });
    }
    return kAmeOk;
}

int snowSpeed(const AME_IMAGE& image, AME_POS heading) {
    const int length = heading.aX == 0 ? image.aHeight : image.aWidth;
    if (std::min(image.aWidth, image.aHeight) >= 256)
        return length >> 8;
    return length >> std::max<int>(static_cast<int>(std::bit_width(static_cast<unsigned>(length))) - 2, 0);
}

int DoFilterSnow(AME_IMAGE& image, AME_INST& inst) {
    const std::size_t count = density(inst) / 100;
    const auto flakes = particlesOf(inst, count);
    if (flakes.size() != count)
        return kAmeNoMemory;

    const int largest = clampPercent(inst.aRadius) / 10 + 1;
    const AME_POS heading = headingOf(inst);
    const int speed = snowSpeed(image, heading);
    for (Particle& flake : flakes)
        if (!advance(flake, heading, -(flake.radius * speed + 1), kFineSpace))
            flake = {std::rand() % largest + 1, std::rand() % kFineSpace, std::rand() % kFineSpace,
                     std::rand() % 56 + 200};

    for (const Particle& flake : particlesToDraw(inst, flakes)) {
        draw(image, flake, kFineSpace, 2 * flake.radius, [&flake](Pixel& p, std::int64_t squared, std::int64_t rim) {
            const auto clear = static_cast<int>((rim + 2 * squared) * 256 / (3 * rim));
            p.apply([&](int value) { return mix(flake.shade, value, clear); });
        });
    }
    return kAmeOk;
}

Particle newBubble(int largest) {
    Particle bubble{std::rand() % largest + 1, std::rand() % kBubbleSpace, std::rand() % kBubbleSpace};
    bubble.shade = static_cast<int>(pack({bubble.x, bubble.y, std::rand()}));
    return bubble;
}

int DoFilterBubble(AME_IMAGE& image, AME_INST& inst) {
    const int largest = clampPercent(inst.aRadius) / 4;
    if (largest == 0)
        return kAmeOk;
    const auto bubbles = particlesOf(inst, std::clamp<std::size_t>(density(inst) / 300, 5, 50));
    if (bubbles.empty())
        return kAmeNoMemory;

    for (Particle& bubble : bubbles)
        if (!advance(bubble, headingOf(inst), (bubble.radius >> 2) + 1, kBubbleSpace))
            bubble = newBubble(largest);

    const std::int64_t side = std::max(image.aWidth, image.aHeight);
    for (const Particle& bubble : particlesToDraw(inst, bubbles)) {
        const auto skin = [color = unpack(bubble.shade)](Pixel& p, std::int64_t squared, std::int64_t rim) {
            const auto cover = static_cast<int>((5 * squared < 4 * rim ? 160 * squared : 800 * (rim - squared)) / rim);
            p.apply([cover](int value, int tint) { return mix(value, tint, cover); }, color);
        };
        draw(image, bubble, kBubbleSpace, static_cast<int>(side * bubble.radius / kBubbleSpace), skin);
    }
    return kAmeOk;
}

}  // namespace

void effects::addParticles(DispatchTables& tables) {
    tables.filterFunMap.add(60, DoFilterStar);
    tables.filterFunMap.add(61, DoFilterSnow);
    tables.filterFunMap.add(62, DoFilterBubble);
}
