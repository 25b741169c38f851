// What holds for every id, whichever family it belongs to.

#include "effects/core/Instance.h"
#include "effects/support/Picture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tbb/global_control.h>
#include <tbb/task_arena.h>

#include <cmath>

namespace effects {
namespace {

constexpr int kShares = 32;

/// Each instance takes a share of the ids, so that no test runs long.
class EveryEffect : public testing::TestWithParam<int> {
protected:
    static std::vector<int> ids() {
        std::vector<int> all = allEffectIds();
        std::erase_if(all, [](int id) { return id % kShares != GetParam(); });
        return all;
    }
};

/// Sets each parameter that the effect takes to `level`, or to what corresponds to it.
void setEverything(const Instance& effect, int level, int variant) {
    for (const unsigned type : {kAmeScalar, kAmeRadius, kAmeTiltRadius, kAmeTiltAngle})
        set(effect, type, level);
    for (const unsigned type : {kAmeCenter, kAmeTiltPosition, kAmeFocusPosition})
        set(effect, type, AME_POS{level, variant % 2 ? level : 100 - level});
    const auto byte = static_cast<std::uint8_t>(clampByte(level * 3));
    set(effect, kAmeColor, AME_PIXEL{byte, 0, byte, byte});
    set(effect, kAmeDirection, variant);
    set(effect, kAmeTiltShape, variant % 3);
    set(effect, kAmeTiltRatio, static_cast<float>(level) / 50);
    set(effect, kAmeDecolorPos, AME_FLOATPOS{static_cast<float>(level), level < 0 ? NAN : 50});
}

/// Half window and half frame, for the merges that tell the two apart.
Picture mergeFor(const Picture& picture) {
    return {picture.width(), picture.height(), [](int x, int y) {
                return x % 16 < 8 ? Pixel{255, 255, 255, 255} : Pixel{x, y, 0, y};
            }};
}

std::vector<Picture> blackWhiteAndPhotograph(QSize size) {
    return {Picture(size.width(), size.height()), Picture(size.width(), size.height(), Pixel{255, 255, 255, 255}),
            Picture::photograph(size.width(), size.height())};
}

/// Some looks refuse a picture that is too small for them, or a sharp zone that leaves nothing to blur.
void expectRuns(const Instance& effect, Picture picture, Picture& merge) {
    const int status = picture.run(effect, &merge);
    if (std::min(picture.width(), picture.height()) < 48)
        EXPECT_THAT(status, testing::AnyOf(kAmeOk, kAmeFailed, kAmeOutOfRange, kAmeNoMemory));
    else if (effect->aEffectID == kTiltShiftRectId || effect->aEffectID == kTiltShiftRingId)
        EXPECT_THAT(status, testing::AnyOf(kAmeOk, kAmeFailed));
    else
        EXPECT_EQ(status, kAmeOk);
}

TEST_P(EveryEffect, RunsAtAnySizeAndAtTheEndsOfItsParameters) {
    std::map<int, Instance> effects;
    for (const int id : ids())
        effects[id] = createInstance(id);

    // An instance is kept from size to size, growing and shrinking, as the camera and the editor keep theirs.
    for (const QSize size : {QSize(1, 1), QSize(2, 300), QSize(300, 2), QSize(640, 480), QSize(33, 17)}) {
        const std::vector<Picture> pictures = blackWhiteAndPhotograph(size);
        Picture merge = mergeFor(pictures[0]);
        for (const auto& [id, effect] : effects) {
            SCOPED_TRACE(testing::Message() << "id " << id << " at " << size.width() << " x " << size.height());
            const bool isSmall = size.width() < 640;
            const std::vector levels = !effect->aParamMask ? std::vector{50}
                                       : isSmall           ? std::vector{0, 100, 1, 0, 100, -1000, 1000}
                                                           : std::vector{0, 100};
            for (int variant = 0; variant < std::ssize(levels); ++variant) {
                setEverything(effect, levels[variant], variant);
                for (const Picture& picture : pictures)
                    expectRuns(effect, picture, merge);
            }
        }
    }
}

TEST_P(EveryEffect, StaysOpaqueAndDoesNotDependOnTheNumberOfThreads) {
    constexpr int kManyThreads = 7;
    const tbb::global_control allowed(tbb::global_control::max_allowed_parallelism, kManyThreads);
    const Picture photograph = Picture::photograph(431, 317);
    Picture merge = mergeFor(photograph);
    for (const int id : ids()) {
        const auto runOn = [&](int threads) {
            const Instance effect = createInstance(id);
            Picture picture = photograph;
            std::srand(1);
            EXPECT_EQ(tbb::task_arena(threads).execute([&] { return picture.run(effect, &merge); }), kAmeOk)
                << "id " << id;
            return picture;
        };
        Picture result = runOn(1);
        EXPECT_EQ(result, runOn(kManyThreads)) << "id " << id;
        const Pixels words = result.pixels();
        EXPECT_TRUE(std::all_of(words.row(0), words.row(words.height), [](Word word) { return word >= kAlphaMask; }))
            << "id " << id;
    }
}

TEST_P(EveryEffect, SurvivesRunningOutOfMemoryAtAnyPoint) {
    static std::atomic<int> allowance;
    const Picture original = Picture::noise(64, 48);
    Picture merge = mergeFor(original);
    for (const int id : ids()) {
        for (int granted = 0; granted < 4; ++granted) {
            const Instance effect = createInstance(id);
            allowance = granted;
            s_mallocFunc = [](std::size_t size) { return allowance-- > 0 ? std::malloc(size) : nullptr; };
            const int status = Picture(original).run(effect, &merge);
            s_mallocFunc = std::malloc;
            EXPECT_THAT(status, testing::AnyOf(kAmeOk, kAmeNoMemory, kAmeNoWorkBuffer)) << "id " << id;
            EXPECT_EQ(Picture(original).run(effect, &merge), kAmeOk) << "id " << id;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Share, EveryEffect, testing::Range(0, kShares));

}  // namespace
}  // namespace effects
