#include "platform/ui/TableView.h"
#include "support/ui/UiTest.h"

namespace {

struct Listener : base::Object, ui::ScrollViewDelegate {
    void scrollViewDidScroll(ui::ScrollView& view) override {
        lowest = std::min(lowest, last = view.contentOffset().y());
    }
    void scrollViewDidEndDecelerating(ui::ScrollView&) override { ++rests; }
    ui::View* viewForZooming(ui::ScrollView&) override { return zoomed; }

    double last = 0;
    double lowest = 0;
    int rests = 0;
    ui::View* zoomed = nullptr;
};

struct Scrolling : test::UiTest {
    Scrolling() { view->setDelegate(&listener); }

    Listener listener;
    std::shared_ptr<ui::ScrollView> view = stage().add<ui::ScrollView>(QRectF(0, 0, 500, 500));
};

TEST_F(Scrolling, FollowsCoastsBouncesAndClamps) {
    view->setContentSize({500, 5000});
    drag({100, 400}, {150, 100});
    EXPECT_EQ(view->contentOffset(), QPointF(0, 300));

    flick({100, 300}, {100, 200});
    wait(4);
    EXPECT_GT(view->contentOffset().y(), 700);
    EXPECT_EQ(listener.rests, 1);

    view->setContentSize({500, 600});
    EXPECT_EQ(listener.last, 100);
    flick({100, 100}, {100, 400});
    wait(2);
    EXPECT_LT(listener.lowest, -50);
    EXPECT_EQ(view->contentOffset(), QPointF());

    scroll({100, 100}, {0, -80});
    EXPECT_EQ(view->contentOffset().y(), 80);
}

TEST_F(Scrolling, AZoomedPageTakesDragsUntilItsEdge) {
    view->setContentSize({1500, 500});
    view->setPagingEnabled(true);
    Listener zoomer;
    const auto page = view->add<ui::ScrollView>(view->bounds());
    zoomer.zoomed = page->add<ui::View>(page->bounds()).get();
    page->setDelegate(&zoomer);
    page->setZoomRange(1, 2);

    pinch({100, 100}, 20);
    EXPECT_EQ(page->zoomScale(), 2);
    EXPECT_LT((pointOf(*zoomer.zoomed, {100, 100}) - QPointF(100, 100)).manhattanLength(), 1e-6);
    drag({490, 100}, {10, 100});
    wait(1);
    EXPECT_EQ(page->contentOffset().x(), 500);
    EXPECT_EQ(view->contentOffset().x(), 0);

    flick({400, 100}, {320, 100});
    wait(1);
    EXPECT_EQ(view->contentOffset().x(), 500);
    drag({400, 100}, {320, 100});
    EXPECT_EQ(view->contentOffset().x(), 500);
    scroll({100, 100}, {0, -80});
    EXPECT_EQ(view->contentOffset().x(), 1000);
}

struct Rows : base::Object, ui::TableSource {
    int numberOfSections(ui::TableView&) override { return 2; }
    int numberOfRows(ui::TableView&, int section) override { return section == 0 ? int(names.size()) : 1000; }
    QString titleForHeader(ui::TableView&, int section) override { return section == 0 ? "Few" : "Many"; }
    QStringList sectionIndexTitles(ui::TableView&) override { return index; }
    std::shared_ptr<ui::TableCell> cellForRow(ui::TableView& table, ui::IndexPath path) override {
        auto cell = table.reuseCell<ui::TableCell>("row", "row");
        cell->textLabel().setText(path.section == 0 ? names[path.row] : QString::number(path.row));
        cell->setAccessory(ui::TableCell::Accessory::Disclosure);
        made.insert(cell);
        return cell;
    }
    void didSelectRow(ui::TableView&, ui::IndexPath path) override { chosen = path; }
    bool canDeleteRow(ui::TableView&, ui::IndexPath path) override { return path.section == 0; }
    void deleteRow(ui::TableView&, ui::IndexPath path) override { names.removeAt(path.row); }
    bool canMoveRow(ui::TableView&, ui::IndexPath path) override { return path.section == 0; }
    void moveRow(ui::TableView&, ui::IndexPath from, ui::IndexPath to) override { names.move(from.row, to.row); }

    QStringList names{"a", "b", "c"};
    QStringList index;
    std::set<std::shared_ptr<ui::TableCell>> made;
    ui::IndexPath chosen;
};

using Tables = test::UiTest;

TEST_F(Tables, ReuseCellsPinHeadersAndSelect) {
    Rows rows;
    const auto table = stage().add<ui::TableView>(QRectF(0, 0, 320, 440));
    table->setSource(&rows);
    table->scrollToRow({1, 500}, ui::TableView::ScrollPosition::Top, true);
    wait();
    EXPECT_LE(rows.made.size(), 12u);
    EXPECT_TRUE(sees("Many"));
    EXPECT_FALSE(sees("Few"));
    tap(QPointF(100, 30));
    EXPECT_EQ(rows.chosen, (ui::IndexPath{1, 500}));
}

TEST_F(Tables, AnIndexLeadsToItsSectionBesideTheRows) {
    Rows rows;
    rows.index = {"F", "M"};
    const auto table = stage().add<ui::TableView>(QRectF(0, 0, 320, 440));
    table->setSource(&rows);
    tap(QPointF(310, 230));
    EXPECT_FALSE(sees("Few"));
    EXPECT_TRUE(sees("Many"));
    const ui::TableCell* first = table->cellAt({1, 0});
    ASSERT_NE(first, nullptr);
    EXPECT_LE(first->accessoryView()->frame().right(), 320 - 26);
}

TEST_F(Tables, KnowTheirHeightAtAReloadBeforeTheyAreShown) {
    Rows rows;
    const auto table = std::make_shared<ui::TableView>(QRectF(0, 0, 320, 440));
    table->setSource(&rows);
    rows.names << "d";
    table->reloadData();
    EXPECT_EQ(table->contentSize().height(), 2 * 24 + (4 + 1000) * 44);
}

TEST_F(Tables, ReorderAndDelete) {
    Rows rows;
    const auto table = stage().add<ui::TableView>(QRectF(0, 0, 320, 440), ui::TableView::Style::Grouped);
    table->setSource(&rows);
    table->setEditing(true);
    drag({280, 62}, {280, 150});
    EXPECT_EQ(rows.names.join(""), "bca");
    press({280, 150});
    moveTo({280, 0});
    EXPECT_EQ(table->cellAt({0, 2})->frame(), table->rectForRow({0, 0}));
    release();
    EXPECT_EQ(rows.names.join(""), "abc");
    tap(QPointF(35, 62));
    tap(QPointF(150, 150));
    EXPECT_FALSE(sees("Delete"));
    tap(QPointF(35, 106));
    screenshot("ui-table");
    tapText("Delete");
    EXPECT_EQ(rows.names.join(""), "ac");
    EXPECT_FALSE(sees("b"));
}

}  // namespace
