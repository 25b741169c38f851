#include "BoardTest.h"
#include "Catalog.h"
#include "platform/base/Files.h"
#include "platform/device/Usage.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Picker : public test::BoardTest {
protected:
    Picker() {
        catalog.serve(*picker);
        picker->setSelectTarget(RVSelectTarget::Effects);
    }

    void openTab(int category) { tap(pointOf(*picker, {55 + 110.0 * category, 40})); }
    void apply(int category, int index) {
        openTab(category);
        tapText(catalog.nameAt(category, index));
        wait(1);
    }

    test::Catalog catalog;
    std::shared_ptr<RVSelectView> picker = stage().add<RVSelectView>(QRectF(0, 583, 1024, 185));
};

TEST_F(Picker, AppliesAnEffectWhenItsPageHasTurnedAndClosesAtASecondTap) {
    tapText(catalog.nameAt(0, 3));
    EXPECT_THAT(catalog.applied, IsEmpty());
    wait(0.8);
    EXPECT_THAT(takeSent(), IsEmpty());
    tapText(catalog.nameAt(0, 3));
    wait(1);
    EXPECT_THAT(catalog.applied, ElementsAre(catalog.effectAt(0, 3)));
    EXPECT_EQ(takeSent().size(), 1u);
}

TEST_F(Picker, AnotherTabDuringTheTurnDoesNotChangeTheChoice) {
    tapText(catalog.nameAt(0, 3));
    openTab(1);
    wait(1);
    EXPECT_THAT(catalog.applied, ElementsAre(catalog.effectAt(0, 3)));
    EXPECT_EQ(find<RVGridView>()->currentSelectedCellIndex(), kNotFound);
}

TEST_F(Picker, OfTwoQuickChoicesTheSecondHolds) {
    tapText(catalog.nameAt(0, 3));
    tapText(catalog.nameAt(0, 5));
    wait(1);
    EXPECT_THAT(catalog.applied, ElementsAre(catalog.effectAt(0, 5)));
}

TEST_F(Picker, LikesFillTheFavouritesAndUnlikesEmptyThem) {
    tapPicture("likeBtn");
    EXPECT_THAT(catalog.categories[catalog.favourites()]->itemsID(), IsEmpty());

    apply(1, 2);
    tapPicture("likeBtn");
    openTab(catalog.favourites());
    EXPECT_TRUE(sees(catalog.nameAt(1, 2)));
    tapPicture("unlikeBtn");
    EXPECT_FALSE(sees(catalog.nameAt(1, 2)));
    EXPECT_TRUE(sees("Empty now :-("));

    const QByteArray log = base::readFile(device::usageLogPath()).value_or("");
    EXPECT_TRUE(log.contains("\"CaptureLikeEffect\"") && log.contains("\"CaptureUnLikeEffect\""));
}

TEST_F(Picker, OpensOnTheAppliedEffect) {
    const int last = static_cast<int>(catalog.categories[2]->itemsID().size()) - 1;
    picker->setCurItemID(catalog.effectAt(2, last));
    picker->updateCategoryForSelectedItem();
    picker->updateUI();
    EXPECT_EQ(picker->currentCategory(), 2);
    EXPECT_TRUE(sees(catalog.nameAt(2, last)));
}

TEST_F(Picker, AnotherDataSourceBringsItsOwnFavourites) {
    test::Catalog shorter;
    shorter.categories = {shorter.categories[0], shorter.categories[shorter.favourites()]};
    shorter.serve(*picker);
    picker->setSelectTarget(RVSelectTarget::Effects);
    openTab(1);
    EXPECT_TRUE(findPicture("unlikeBtn"));
}

}  // namespace
