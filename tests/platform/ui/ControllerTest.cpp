#include "platform/ui/Indicators.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Popover.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "support/ui/UiTest.h"

namespace {

using ui::Orientation;

struct Page : ui::ViewController {
    Page(const QString& name, QStringList& log) : log(log) { setTitle(name); }
    void viewWillAppear(bool) override { log << '+' + title(); }
    void viewDidAppear(bool) override { log << '=' + title(); }
    void viewWillDisappear(bool) override { log << '-' + title(); }
    void didRotate(Orientation) override { log << '@' + title(); }
    unsigned supportedOrientations() const override { return orientations; }

    QStringList& log;
    unsigned orientations = ui::kAllOrientations;
};

/// A list that fills the screen, which asks for the navigation bar, or not, each time it appears.
struct ListPage : ui::ViewController {
    explicit ListPage(bool barHidden) : barHidden(barHidden) {}
    void viewDidLoad() override {
        list = view()->add<ui::ScrollView>(view()->bounds());
        list->setAutoresizing(ui::kFlexibleSize);
        list->setContentSize({100, 3000});
    }
    void viewWillAppear(bool) override { navigationController()->setNavigationBarHidden(barHidden); }

    bool barHidden;
    std::shared_ptr<ui::ScrollView> list;
};

struct Log {
    QStringList log;
};

struct Controllers : Log, test::UiTest {
    std::shared_ptr<Page> page(const QString& name) { return std::make_shared<Page>(name, log); }
    QString heard() { return std::exchange(log, {}).join(' '); }
};

TEST_F(Controllers, NavigationPushesPopsAndReleases) {
    const auto navigation = std::make_shared<ui::NavigationController>(page("A"));
    show(navigation);
    navigation->push(page("B"));
    const Weak<ui::ViewController> pushed = navigation->topViewController();
    EXPECT_EQ(heard(), "+A =A -A +B");
    wait();
    EXPECT_EQ(pushed->view()->frame(), QRectF(0, 44, 1024, 724));
    tapText("Back");
    EXPECT_EQ(heard(), "=B -B +A =A");
    EXPECT_FALSE(pushed);
}

// A screen that hides the bar and goes again must not move the list under it: it comes back where it was.
TEST_F(Controllers, AScreenThatComesBackIsWhereItWasInItsList) {
    const auto list = std::make_shared<ListPage>(false);
    const auto navigation = std::make_shared<ui::NavigationController>(list);
    show(navigation);
    wait();
    list->list->setContentOffset({0, 3000 - list->list->height()});
    const QPointF end = list->list->contentOffset();

    navigation->push(std::make_shared<ListPage>(true));
    wait();
    navigation->pop();
    wait();
    EXPECT_EQ(list->view()->frame(), QRectF(0, 44, 1024, 724));
    EXPECT_EQ(list->list->contentOffset(), end);
}

TEST_F(Controllers, APortraitScreenTurnsTheDeviceAndLeavingItTurnsItBack) {
    const auto home = page("Home");
    show(home);
    const auto narrow = page("Narrow");
    narrow->orientations = ui::kPortraitOnly;
    home->present(narrow);
    wait();
    EXPECT_EQ(device::orientation(), Orientation::Portrait);
    EXPECT_EQ(narrow->view()->size(), QSizeF(768, 1024));
    EXPECT_FALSE(window().allowsDeviceOrientation(Orientation::LandscapeLeft));

    narrow->dismiss();
    wait();
    EXPECT_EQ(device::orientation(), Orientation::LandscapeLeft);
    turnDevice(Orientation::PortraitUpsideDown);
    EXPECT_EQ(heard(), "+Home =Home -Home +Narrow =Narrow -Narrow +Home =Home @Home");
    EXPECT_EQ(pointOf(*home->view(), {1, 2}), QPointF(1, 2));
}

TEST_F(Controllers, SheetsDialogsAndPopoversShieldWhatLiesUnderThem) {
    int taps = 0;
    const auto under = ui::makeBarButton("Under", nullptr, [&] { ++taps; });
    stage().addSubview(under);

    const auto content = page("Sheet");
    content->navigationItem().setRightItem(ui::makeBarButton("Done", content, [&] { content->dismiss(); }));
    content->view()->add<ui::Slider>(QRectF(20, 20, 300, 30))->setValue(0.4);
    content->view()->add<ui::ProgressView>(QRectF(20, 70, 300, 9))->setProgress(0.7);
    content->view()->add<ui::PageControl>(QRectF(20, 90, 300, 20))->setPageCount(4);
    content->view()->add<ui::Label>(QRectF(20, 120, 200, 22), "A text that is far too long for its label, 真的");
    content->view()->add<ui::Spinner>(ui::Spinner::Size::Large)->start();
    const auto sheet = std::make_shared<ui::NavigationController>(content);
    sheet->setModalStyle(ui::ViewController::ModalStyle::FormSheet);
    stage().controller()->present(sheet);
    std::vector<int> answers;
    const auto answer = [&](int button) { answers.push_back(button); };
    ui::showAlert("Discard changes?", "What you have done since the last save will be lost.", "Cancel", {"Discard"}, {},
                  answer);
    wait();
    screenshot("ui-dialogs");
    tap(*under);
    tapText("Discard");
    tap(*under);
    tapText("Done");

    std::make_shared<ui::ActionSheet>("Title", "Cancel", "Delete", QStringList{"Keep"})->show({}, answer);
    wait();
    tap(*under);
    EXPECT_EQ(answers, (std::vector{1, 2}));

    ui::Popover popover(page("Popover"));
    popover.present(under->bounds(), *under);
    wait();
    EXPECT_EQ(pointOf(*popover.content().view(), {}), QPointF(12, 42));
    tap(*under);
    EXPECT_FALSE(popover.isVisible());
    EXPECT_EQ(taps, 0);
    tap(*under);
    EXPECT_EQ(taps, 1);
}

// What a shield takes the taps of must not look ready: each dims what lies under it alike.
TEST_F(Controllers, APopoverDimsWhatLiesUnderItAsASheetDoes) {
    const auto under = stage().add<ui::View>(QRectF(600, 500, 100, 100));
    under->setBackgroundColor(Qt::white);
    const auto grey = [&] { return qGray(screenshot().pixel(pointOf(*under, {50, 50}).toPoint())); };

    const auto sheet = page("Sheet");
    sheet->setModalStyle(ui::ViewController::ModalStyle::FormSheet);
    sheet->setPreferredSize({200, 200});
    stage().controller()->present(sheet);
    wait();
    const int underSheet = grey();
    sheet->dismiss();
    wait();

    ui::Popover popover(page("Popover"));
    popover.setContentSize({200, 200});
    popover.present({0, 0, 10, 10}, stage());
    wait();
    EXPECT_LT(underSheet, 200);
    EXPECT_EQ(grey(), underSheet);
}

}  // namespace
