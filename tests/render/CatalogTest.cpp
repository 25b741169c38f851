#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"
#include "platform/image/Image.h"
#include "render/RVCategory.h"
#include "render/looks/Look.h"

#include <gmock/gmock.h>

namespace {

using namespace render;
using testing::ElementsAre;

std::shared_ptr<RVCategory> favourites() {
    return RVCategory::categoriesWithKey(kCommonCaptureCategoriesKey).back();
}

TEST(EffectInfo, ReadsADictionaryAndSurvivesArchiving) {
    const REKEffectInfo info(QVariantMap{{"EffectID", "2204"},
                                         {"Name", "Ochrelle"},
                                         {"SupportedGPU", true},
                                         {"HighestRate", 0.3},
                                         {"TextureLocNames", "a, b,"},
                                         {"UniformLocNames", ""},
                                         {"AdditionImages", "one"}});
    EXPECT_EQ(info.effectID, 2204U);
    EXPECT_EQ(info.lowestHandwareSpec, 0);
    EXPECT_THAT(info.textureLocNames, ElementsAre("a", " b", ""));
    EXPECT_TRUE(info.uniformLocNames.isEmpty());
    EXPECT_EQ(info.supportedFlags(), 0x4002U);
    EXPECT_FLOAT_EQ(info.defaultRadiusRatio(), 0.55F);

    EXPECT_EQ(info.archive().string("REKEffectInfo_name"), "Ochrelle");
    for (const REKEffectInfo& original : {info, REKEffectInfo()})
        EXPECT_EQ(REKEffectInfo(*base::Archive::fromData(original.archive().toData())), original);
}

TEST(Catalog, TheCameraOffersEveryLookOnceAndNothingElse) {
    QStringList looks;
    for (const auto& [id, info] : RVCategory::allEffects()) {
        if (info->supportedGPU && info->effectID != effects::kTiltShiftId)
            looks.append(id);
    }
    EXPECT_EQ(looks.size(), 1 + 121);

    QStringList offered;
    for (const auto& category : RVCategory::categoriesWithKey(kCommonCaptureCategoriesKey))
        offered += category->itemsID();
    EXPECT_THAT(offered, testing::UnorderedElementsAreArray(looks));
    EXPECT_EQ(offered.value(0), "0");

    for (const QString& key : {kCommonCaptureCategoriesKey, kPanoramaCaptureCategoriesKey}) {
        const auto categories = RVCategory::categoriesWithKey(key);
        ASSERT_THAT(categories.size(), testing::AllOf(testing::Ge(2U), testing::Le(6U)));
        EXPECT_EQ(categories.back()->name(), kFavouritesCategoryName);
        EXPECT_TRUE(categories.back()->itemsID().isEmpty());
        for (const auto& category : categories)
            EXPECT_TRUE(image::Image::exists(category->icon())) << category->icon().toStdString();
    }
}

TEST(Catalog, EveryUniformOfEveryShaderHasASource) {
    const QStringList curvesOnly{"u_blue", "u_green", "u_red"};
    for (const auto& [id, info] : RVCategory::allEffects()) {
        const auto sources = std::ssize(lookNamed(info->name).uniforms);
        if (info->uniformLocNames == curvesOnly)
            EXPECT_GE(sources, 3) << id.toStdString();
        else
            EXPECT_EQ(sources, info->uniformLocNames.size()) << id.toStdString();
        EXPECT_LE(sources, 8) << id.toStdString();
    }
}

TEST(Catalog, UnknownThingsAreEmpty) {
    EXPECT_EQ(*RVCategory::effectInfoWithEffectID(9999), REKEffectInfo(QVariantMap()));
    EXPECT_TRUE(RVCategory::categoriesWithKey("unknown").empty());
    EXPECT_TRUE(RVCategory::effectsWithCategory("unknown").empty());
    EXPECT_FALSE(isEffectOffered(2196, 4));
    EXPECT_TRUE(isEffectOffered(2196, 5));
}

TEST(Catalog, RelationsListEffectsInOrder) {
    base::writePlist(base::libraryPath("Configuration/relations.plist"), QVariantMap{{"mine", "75,63"}});
    const auto effects = RVCategory::effectsWithCategory("mine");
    ASSERT_EQ(effects.size(), 2U);
    EXPECT_EQ(effects[0]->name, "KeepColor");
    EXPECT_EQ(effects[1]->name, "RemoveColor");
}

TEST(Favourites, SurviveInTheLibraryAndAStaleRecordDoesNotUndoThem) {
    auto stale = favourites();
    {
        const auto liked = favourites();
        for (const int id : {12, 3, 12, 5})
            liked->addItem(id);
        EXPECT_TRUE(liked->saveItems());
        liked->removeItem(3);
    }
    stale.reset();
    EXPECT_EQ(base::readPlist(base::libraryPath("ILikeEffectCategory.plist")).toMap()["ItemsID"], "12,5");
    EXPECT_THAT(favourites()->itemsID(), ElementsAre("12", "5"));
    EXPECT_TRUE(favourites()->containsItemWithID(5));
}

}  // namespace
