#include "Bench.h"
#include "controls/RVRotatableNaviationController.h"
#include "platform/ui/Host.h"
#include "screens/share/pickers/RVFriendsViewController.h"
#include "screens/share/pickers/StoredLists.h"
#include "sharekit/RVKSharer.h"
#include "sharekit/networks/Networks.h"
#include "support/Waiting.h"

#include <QWidget>

#include <stdexcept>

namespace {

constexpr int kFriends = 5000;
constexpr int kRuns = 40;

std::vector<RVKUser> manyFriends() {
    const QStringList family{"张", "李", "王", "陈", "Amy ", "Bruno ", "Chloé ", "Zoe "};
    const QStringList given{"三", "娜", "芳", "静", "Smith", "Müller", "Rossi"};
    std::vector<RVKUser> friends(kFriends);
    for (int i = 0; i < kFriends; ++i) {
        friends[i].userId = QString::number(i);
        friends[i].screenName = family[i % family.size()] + given[i % given.size()] + friends[i].userId;
        if (i % 3 == 0)
            friends[i].remarkName = "同事" + friends[i].userId;
    }
    return friends;
}

ui::TextField& fieldIn(ui::View& screen) {
    for (const auto& view : screen.subviews()) {
        if (const auto* bar = dynamic_cast<ui::SearchBar*>(view.get()))
            return bar->field();
    }
    throw std::runtime_error("the chooser has no search bar");
}

void run() {
    const auto account = sharekit::makeSharer(sharekit::SharerType::Sina);
    share::storeFriends(*account, manyFriends());

    const auto chooser =
        std::make_shared<RVFriendsViewController>(std::vector{account}, share::ChosenFriends(), nullptr);
    const auto window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    window->setRootViewController(std::make_shared<RVRotatableNaviationController>(chooser, ui::kAllOrientations));
    const ui::Host host(*window);
    host.widget().resize(1024, 768);
    test::settle();

    const double repaint = bench::medianSeconds(kRuns, [&] {
        window->setNeedsDisplay();
        window->update();
    });

    // From the edit to the new rows, for the slowest of: most friends match, some, one, none.
    ui::TextField& field = fieldIn(*chooser->view());
    double slowest = 0;
    for (const char* text : {"1", "zs", "芳4994", "qqq"}) {
        slowest = std::max(slowest, bench::medianSeconds(kRuns, [&] {
                               field.replaceRange({0, int(field.text().size())}, text);
                               chooser->view()->layoutIfNeeded();
                           }));
    }
    bench::report("composer.search", slowest / repaint);
}

const bench::Suite suite("composer", run);

}  // namespace
