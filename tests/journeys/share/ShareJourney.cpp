#include "journeys/share/ShareJourney.h"

#include "frame/RVConfiguration.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "screens/share/ShareDispatch.h"
#include "screens/share/ShareLists.h"
#include "screens/share/accounts/AccountSettings.h"
#include "sharekit/RVKSharer.h"
#include "support/SettingsFiles.h"
#include "support/Waiting.h"
#include "support/share/Accounts.h"

#include <QDir>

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

std::shared_ptr<RVKSharer> ShareJourney::addOneTapAccount(StandIn& standIn, sharekit::SharerType network) {
    const auto account = logIn(standIn, network);
    for (const auto& listed : share::addableNetworks()) {
        if (listed->sharerType() == network)
            account->setIconName(listed->iconName());
    }
    share::toggleOneTapAccount(*account);
    return account;
}

bool ShareJourney::comesToSee(const QString& text) {
    return waitUntil([&] { return sees(text); });
}

}  // namespace test
