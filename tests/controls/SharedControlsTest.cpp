#include "controls/BarButtons.h"
#include "controls/RVActivityIndicator.h"
#include "controls/RVCategorizedSelectView.h"
#include "controls/RVRotatableNaviationController.h"
#include "controls/RVSegmentedControl.h"
#include "controls/RVTipView.h"
#include "platform/base/Localization.h"
#include "platform/base/UserDefaults.h"
#include "support/ui/TextLines.h"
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

TEST_F(SharedControls, TheOverlayAndTheToastKeepEveryMessageWholeInEitherLanguage) {
    const auto labelShowing = [this](const QString& text) -> const ui::Label& {
        const auto labels = findAll<ui::Label>();
        const auto label = std::ranges::find(labels, text, &ui::Label::text);
        EXPECT_NE(label, labels.end()) << text.toStdString();
        return label == labels.end() ? *labels.front() : **label;
    };
    const QString results[] = {"Refresh successful", "Refresh failed", "A network error has occurred.",
                               "Login expired, please log in again!"};
    // The copy to the photo album counts its items.
    const QString activities[] = {"Processing…", "Saving", "Copy to Camera Roll", "Succeeded", "0/12", "118/120"};
    const QString toasts[] = {"Logged in Successfully", "Login failed.", "A network error has occurred.",
                              "Login expired, please log in again!", "No Data"};
    for (const QString language : {"en", "zh-Hans"}) {
        SCOPED_TRACE(language.toStdString());
        base::UserDefaults::standard().setValue("AppleLanguages", QStringList{language});
        RVActivityIndicator& overlay = RVActivityIndicator::currentIndicator();
        QStringList messages;
        for (const QString& message : results)
            messages << localized(message);
        for (const QString kind : {"Album", "Folder"}) {
            messages << localized("%s Added").replace("%s", localized(kind))
                     << localized("Failed to add %s").replace("%s", localized(kind));
        }
        for (const QString& message : messages) {
            overlay.displayActivity();
            overlay.setCenterMessage(message);
            wait(0.1);
            test::expectWholeTextThatFits(labelShowing(message));
        }
        overlay.setCenterMessage(localized("%s Added").replace("%s", localized("Album")));
        wait(0.1);
        screenshot("overlay-album-added-" + language);
        for (const QString& message : activities) {
            overlay.displayActivity(localized(message));
            wait(0.1);
            test::expectWholeTextThatFits(labelShowing(localized(message)));
        }

        const auto toast = std::make_shared<RVTipView>();
        toast->setSuperView(&stage());
        for (const QString& message : toasts) {
            toast->show(localized(message));
            test::expectWholeTextThatFits(labelShowing(localized(message)));
            EXPECT_LE(toast->width(), 300);
            wait(1.5);
        }
        toast->setFont(ui::boldFont(18));
        const QString thanks = localized("Feedback has been sent!") + localized("Many thanks for your great support!");
        toast->show(thanks);
        test::expectWholeTextThatFits(labelShowing(thanks));
        wait(1.5);
    }
}

struct Goodbyes : base::Object, RVTipViewDelegate {
    void tipViewWillDissmiss() override { ++heard; }
    int heard = 0;
};

TEST_F(SharedControls, EachToastStaysItsWholeTimeAndIsSeenOffOnce) {
    Goodbyes goodbyes;
    const auto toast = std::make_shared<RVTipView>();
    toast->setSuperView(&stage());
    toast->setDelegate(&goodbyes);
    toast->setDuration(2);
    const auto isFullyUp = [&] { return toast->superview() && toast->presentation().alpha == 1; };

    toast->show("No Data");
    wait(0.4);
    EXPECT_TRUE(isFullyUp());
    wait(1.8);
    EXPECT_TRUE(isFullyUp()) << "at 2.2 s";
    wait(0.5);
    EXPECT_FALSE(toast->superview()) << "at 2.7 s";
    EXPECT_EQ(goodbyes.heard, 1);

    // A message that comes while another is up, or on its way out, gets its own time from its start.
    for (const double later : {1.0, 2.4}) {
        SCOPED_TRACE(later);
        goodbyes.heard = 0;
        toast->show("Login failed.");
        wait(later);
        toast->show("Logged in Successfully");
        wait(2.2);
        EXPECT_TRUE(isFullyUp() && sees("Logged in Successfully"));
        EXPECT_EQ(goodbyes.heard, 0);
        wait(0.5);
        EXPECT_FALSE(toast->superview());
        wait(3);
        EXPECT_EQ(goodbyes.heard, 1);
    }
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
