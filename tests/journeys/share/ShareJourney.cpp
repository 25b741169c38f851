#include "journeys/share/ShareJourney.h"

#include "frame/RVConfiguration.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "screens/share/ShareDispatch.h"
#include "screens/share/ShareLists.h"
#include "screens/share/accounts/AccountRow.h"
#include "screens/share/accounts/AccountSettings.h"
#include "sharekit/RVKSharer.h"
#include "support/Paths.h"
#include "support/SettingsFiles.h"
#include "support/Waiting.h"
#include "support/share/Accounts.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QWidget>

namespace test {
namespace {

QString outbox() {
    return base::homePath("outbox");
}

}  // namespace

void ShareJourney::launchAndShare(const std::vector<std::shared_ptr<RVAPVInfo>>& records) {
    const auto blank = std::make_shared<ui::ViewController>();
    auto scenes = app::scenes();
    scenes[RVSceneTag::Home] = [blank](auto&&...) { return blank; };
    launch(std::move(scenes));

    library::Selection selection;
    for (const auto& record : records)
        selection.push_back({.DBIndex = record->itemID(), .bSelected = true});
    RVConfiguration::instance().shareConfiguration.setShareItemArray(selection);

    using share::ShareDispatch;
    const auto dispatch = std::make_shared<ShareDispatch>(
        *blank, ShareDispatch::Hooks{
                    .origin = records.size() > 1 ? ShareDispatch::Origin::Gallery : ShareDispatch::Origin::Viewer,
                    .openComposer = [this] { screenActions << "composer"; },
                    .copyToAlbum = [this] { screenActions << "album"; },
                    .didCancel = [this] { screenActions << "cancel"; },
                });
    showChooser_ = [dispatch] { dispatch->showChooser(); };
    openChooser();
}

void ShareJourney::openChooser() {
    showChooser_();
    wait();
}

void ShareJourney::tapTarget(const QString& name) {
    tapPicture("ShareTarget_" + name + ".png");
}

void ShareJourney::tapPicture(const QString& name) {
    const ui::View* picture = findPicture(name);
    ASSERT_TRUE(picture) << name.toStdString();
    tap(*picture);
    wait();
}

void ShareJourney::useOutbox() {
    setDeviceValue("handoffs", "outbox", outbox());
}

QByteArray ShareJourney::delivered(const QString& suffix) const {
    const QFileInfoList files = QDir(outbox()).entryInfoList({'*' + suffix}, QDir::Files, QDir::Name);
    return files.isEmpty() ? QByteArray() : base::readFile(files.last().filePath()).value();
}

void ShareJourney::tapButtonOf(const QString& network, const QString& title) {
    for (share::AccountRow* row : findAll<share::AccountRow>()) {
        const auto* name = dynamic_cast<ui::Label*>(row->contentView().subviews().at(1).get());
        const auto* button = dynamic_cast<ui::Button*>(row->contentView().subviews().back().get());
        if (button && button->title() == title && name->text() == network)
            return tap(*button);
    }
    FAIL() << network.toStdString();
}

std::shared_ptr<RVKSharer> ShareJourney::addOneTapAccount(StandIn& standIn, sharekit::SharerType network) {
    const auto account = logIn(standIn, network);
    for (const auto& listed : share::addableNetworks()) {
        if (listed->sharerType() == network)
            account->setIconName(listed->iconName());
    }
    share::toggleOneTapAccount(*account);
    return account;
}

void ShareJourney::answerLoginPage(const std::function<void()>& open, QColor color) {
    if (!host_)
        host_.emplace(window());
    // A hidden window is spared the painting of every frame.
    host_->widget().hide();
    open();
    wait(1);
    host_->widget().show();
    QWidget& desktop = host_->widget();
    std::optional<QPoint> link;
    ASSERT_TRUE(waitUntil([&] {
        const QImage shown = desktop.grab().toImage();
        for (QPoint point(shown.width() / 2 - 70, 0); !link && point.y() < shown.height(); point.ry() += 10) {
            if (shown.pixelColor(point) == color && shown.pixelColor(point + QPoint(0, 10)) == color)
                link = point;
        }
        return link && shown.save(screenshotPath("share-login.png"));
    }));
    QWidget* page = desktop.childAt(*link);
    ASSERT_TRUE(page);

    const ui::Orientation held = device::orientation();
    QKeyEvent leftAloneByThePage(QEvent::KeyPress, Qt::Key_R, {}, "r");
    QApplication::sendEvent(&desktop, &leftAloneByThePage);
    EXPECT_EQ(device::orientation(), held);

    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, page->mapFrom(&desktop, *link), desktop.mapToGlobal(*link), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
        QApplication::sendEvent(page, &event);
    }
}

bool ShareJourney::loginEnds(const std::function<bool()>& ended) {
    const bool result = waitUntil(ended);
    host_->widget().hide();
    return result;
}

bool ShareJourney::comesToSee(const QString& text) {
    return waitUntil([&] { return sees(text); });
}

}  // namespace test
