#include "controls/BarButtons.h"
#include "controls/RVActivityIndicator.h"
#include "controls/RVCategorizedSelectView.h"
#include "controls/RVRotatableNaviationController.h"
#include "controls/RVSegmentedControl.h"
#include "support/ui/UiTest.h"

namespace {

using SharedControls = test::UiTest;

struct Items : base::Object, RVCategorizedSelectViewDataSource, RVCategorizedSelectViewDelegate {
    int selectViewItemCountForCategory(RVCategorizedSelectView&, int category) override { return category ? 3 : 50; }
    RVSelectViewItemInfo selectViewItemForIndex(RVCategorizedSelectView&, int index, int category) override {
        return {index, QString("%1-%2").arg(category).arg(index), "AppIcon.png"};
    }
    int selectViewIndexWithID(RVCategorizedSelectView&, int id, int category) override {
        return category == 0 ? id - 100 : kNotFound;
    }
    int categeryCountOfSelectView(RVCategorizedSelectView&) override { return 2; }
    void selectViewItemDidSelected(RVCategorizedSelectView&, int index, int category) override {
        chosen = {category, index};
    }

    std::pair<int, int> chosen;
};

TEST_F(SharedControls, TheStripShowsTheCurrentItemAndChangesCategory) {
    Items items;
    const auto strip = stage().add<RVCategorizedSelectView>(QRectF(0, 0, 500, 85));
    strip->setDataSource(&items);
    strip->setDelegate(&items);
    strip->setCurItemID(140);
    strip->updateUI();
    EXPECT_EQ(strip->grid().currentSelectedCell()->index(), 40);
    EXPECT_LE(findAll<RVGridViewCell>().size(), 7u);
    tapText("0-38");
    EXPECT_EQ(items.chosen, std::pair(0, 38));

    strip->internalInit();
    tap(QPointF(25, 40));
    tap(QPointF(170, 40));
    tapText("1-2");
    EXPECT_EQ(items.chosen, std::pair(1, 2));
}

TEST_F(SharedControls, TheOverlayStaysWhenItIsShownAgainWhileFading) {
    RVActivityIndicator::currentIndicator().displayActivity("First");
    RVActivityIndicator::currentIndicator().hideAfterDelay();
    wait(0.8);
    RVActivityIndicator::currentIndicator().displayActivity("Second");
    wait(2);
    EXPECT_TRUE(sees("Second"));
    const Weak<RVActivityIndicator> overlay = &RVActivityIndicator::currentIndicator();
    overlay->hide();
    wait(0.5);
    EXPECT_FALSE(overlay);
}

TEST_F(SharedControls, TheSegmentedControlReportsOnlyChanges) {
    const auto page = std::make_shared<ui::ViewController>();
    const auto control = std::make_shared<RVSegmentedControl>(QStringList{"Gallery", "Camera Roll"}, QSizeF(100, 30));
    int changes = 0;
    control->on(ui::Control::kValueChanged, page, [&] { ++changes; });
    page->navigationItem().setTitleView(control);
    page->navigationItem().setLeftItem(controls::makeBackButton("Back", page, [] {}));
    page->navigationItem().setRightItem(controls::makeSquareButton("Done", page, [] {}));
    show(std::make_shared<RVRotatableNaviationController>(page));
    tapText("Gallery");
    tapText("Camera Roll");
    control->setCurIndex(1, false);
    EXPECT_EQ(changes, 1);
    RVActivityIndicator::currentIndicator().displayActivity("Saving…");
    screenshot("shared-controls");
}

}  // namespace
