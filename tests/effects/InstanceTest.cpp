#include "effects/core/Instance.h"

#include "effects/EffectNames.h"
#include "effects/support/Picture.h"

#include <gtest/gtest.h>

namespace effects {
namespace {

TEST(EffectInstance, OnlyTheThreeRangesCanBeCreated) {
    AME_INST* inst = nullptr;
    for (const int id : {-1, 0, 158, 1024, 1056, 2048, 2224})
        EXPECT_EQ(CreateAmEffect(&inst, id), kAmeBadId);
    EXPECT_EQ(CreateAmEffect(nullptr, 1), kAmeFailed);
    s_mallocFunc = [](std::size_t) -> void* { return nullptr; };
    EXPECT_EQ(CreateAmEffect(&inst, 1), kAmeFailed);
    EXPECT_EQ(inst, nullptr);
}

TEST(EffectInstance, EmptySlotsFailAndLeaveThePicture) {
    Picture picture = Picture::noise(8, 8);
    Picture merge = picture;
    for (const int id : {149, 152, 1048, 1055, 2051, 2220})
        EXPECT_EQ(picture.run(createInstance(id), &merge), kAmeFailed) << id;
    EXPECT_EQ(picture, merge);
}

TEST(EffectInstance, BadRecordsGiveTheirStatus) {
    const Instance effect = createInstance(14);
    Picture picture(4, 4);
    const std::pair<int AME_IMAGE::*, int> faults[] = {
        {&AME_IMAGE::aSize, 32},      {&AME_IMAGE::aWidth, 0},     {&AME_IMAGE::aHeight, -1},
        {&AME_IMAGE::aBitCount, 24},  {&AME_IMAGE::aLineBytes, 0}, {&AME_IMAGE::aLineBytes, 12},
        {&AME_IMAGE::aSizeImage, 63},
    };
    for (const auto& [field, value] : faults) {
        AME_IMAGE image = picture.record();
        image.*field = value;
        EXPECT_EQ(ExcuteAmEffect(effect.get(), &image), kAmeBadImage) << value;
    }
    AME_IMAGE hollow = AME_IMAGE::of(nullptr, 4, 4);
    EXPECT_EQ(ExcuteAmEffect(effect.get(), &hollow), kAmeBadImage);
    EXPECT_EQ(ExcuteAmEffect(effect.get(), nullptr), kAmeBadImage);
    EXPECT_EQ(picture.run(createInstance(2050)), kAmeBadImage);
    EXPECT_EQ(picture.run(nullptr), kAmeBadInstance);
    EXPECT_EQ(picture, Picture(4, 4));

    AME_INST impostor{.aSize = 0};
    EXPECT_EQ(SetAmEffect(&impostor, kAmeScalar, &impostor.aScalar), kAmeBadInstance);
    EXPECT_EQ(ReleaseAmEffect(&impostor), kAmeBadInstance);
    EXPECT_EQ(ReleaseAmEffect(nullptr), kAmeFailed);
}

TEST(EffectInstance, TakesOnlyItsOwnParameters) {
    const Instance sunShine = createInstance(24);
    EXPECT_EQ(set(sunShine, kAmeScalar | kAmeRadius, 1), kAmeRefused);
    EXPECT_EQ(set(sunShine, kAmeDirection, 1), kAmeRefused);
    EXPECT_EQ(SetAmEffect(sunShine.get(), kAmeScalar, nullptr), kAmeRefused);
    EXPECT_EQ(set(createInstance(2100), kAmeScalar, 1), kAmeRefused);
    for (const int id : {kTiltShiftId, kTiltShiftRectId, kTiltShiftRingId}) {
        const Instance tilt = createInstance(id);
        EXPECT_EQ(set(tilt, kAmeTiltAngle, 45), kAmeOk);
        EXPECT_EQ(*tilt->extra<AME_TILTSHIFT_INFO>(), AME_TILTSHIFT_INFO{.aRollAngle = 45});
    }
}

TEST(EffectInstance, OnlyChangesMakeItDirty) {
    const Instance effect = createInstance(24);
    Picture(4, 4).run(effect);
    effect->aDirtyFlags = 0;
    set(effect, kAmeScalar, 50);
    set(effect, kAmeCenter, AME_POS{50, 50});
    Picture(4, 4).run(effect);
    EXPECT_EQ(effect->aDirtyFlags, 0U);

    set(effect, kAmeScalar, 51);
    set(effect, kAmeCenter, AME_POS{50, 51});
    Picture(4, 5).run(effect);
    EXPECT_EQ(effect->aDirtyFlags, kDirtyScalar | kDirtyCenter | kDirtySize);
}

TEST(EffectNames, EveryMergeButThePlainColourNamesAPicture) {
    for (const int id : allEffectIds())
        EXPECT_EQ(mergeImageName(id).empty(), id <= kMergeColorId) << id;
    EXPECT_EQ(mergeImageName(2076), "pf_bubble4.png");
}

}  // namespace
}  // namespace effects
