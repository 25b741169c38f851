#include "screens/share/spare/SpareLists.h"
#include "screens/share/spare/SpareRows.h"
#include "screens/share/widgets/RVKPopupViewTableCell.h"
#include "sharekit/RVKSharer.h"
#include "support/ui/UiTest.h"

namespace {

using SpareWidgets = test::UiTest;

TEST_F(SpareWidgets, TheStripMakesNewAccountsAndTheListShowsEachOnce) {
    const auto strip = stage().add<RVChooseSNSScrollView>(QRectF(0, 0, 400, 70));
    const auto list = stage().add<RVServicesScrollView>(QRectF(0, 100, 400, 400));
    std::set<std::shared_ptr<RVKSharer>> made;
    strip->didSeletcedButtonWithSharer.connect(list, [&](const auto& account) {
        made.insert(account);
        list->addItem(*account);
    });
    for (const double x : {35, 85, 35})
        tap(QPointF(x, 35));
    EXPECT_EQ(made.size(), 3u);
    EXPECT_EQ(list->contentSize().height(), 140);
    list->reloadSharers();
    EXPECT_TRUE(list->subviews().empty());
}

TEST_F(SpareWidgets, ThePickerTicksOnlyTheLastChoice) {
    stage();
    const auto picker = std::make_shared<RVKPickerView>(QSizeF(400, 300), QStringList{"One", "Two"});
    QStringList chosen;
    picker->didSelectedWithObject.connect(picker, [&](const QString& text) { chosen << text; });
    picker->show();
    wait(1);
    tapText("One");
    tapText("Two");
    EXPECT_EQ(chosen.join(' '), "One Two");
    for (const auto* row : findAll<RVKPopupViewTableCell>())
        EXPECT_EQ(row->isChecked(), row->valueLabel().text() == "Two");
}

TEST_F(SpareWidgets, TheRowsReportEditingAndFollowTheirPadding) {
    struct Listener : base::Object, RVKFeatureTextViewCellDelegate {
        void rvkFeatureTextViewCellDidEndEditing(RVKFeatureTextViewCell& row) override { text = row.textView().text(); }
        QString text;
    } listener;
    const auto network = stage().add<RVKRVKQuickShareTableCell>();
    const auto setting = stage().add<RVKFeatureTextViewCell>();
    setting->setDelegate(&listener);
    network->setLeftPadding(5);
    tap(*setting);
    type("a\nb");
    stage().endEditing();
    EXPECT_EQ(listener.text, "a\nb");
    EXPECT_EQ(network->snsNameLabel().frame(), QRectF(45, 7, 265, 30));
}

}  // namespace
