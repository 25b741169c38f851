#include "screens/share/upload/UploadActions.h"

#include "frame/RVConfiguration.h"
#include "platform/base/Localization.h"
#include "platform/device/Handoffs.h"
#include "platform/image/Palette.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Application.h"
#include "screens/share/Tasks.h"
#include "screens/share/handoffs/RVThirdPartySharer.h"
#include "screens/share/upload/UploadStatus.h"

namespace share {
namespace {

void offerLinkActions(const QString& link) {
    enum Choice { kCopy, kSms, kMail, kOpen };
    RVConfiguration::instance().shareConfiguration.shareURL = link;
    const QStringList choices{localized("Copy Link"), localized("Send Link via SMS"), localized("Send Link via Email"),
                              localized("Open Link with Safari")};
    std::make_shared<ui::ActionSheet>(QString(), localized("Cancel"), QString(), choices)->show({}, [link](int choice) {
        switch (choice) {
        case kCopy: ui::pasteboard::setText(link); break;
        case kSms: RVThirdPartySharer(RVThirdPartySharer::Type::Sms).showLink(); break;
        case kMail: RVThirdPartySharer(RVThirdPartySharer::Type::Mail).showLink(); break;
        case kOpen: device::openUrl(QUrl(link)); break;
        }
    });
}

}  // namespace

void actOnTask(RVKShareTask& task) {
    using Status = RVKShareTask::Status;
    switch (task.status()) {
    case Status::Ready:
    case Status::Running: task.cancel(); break;
    case Status::Cancelled:
    case Status::Failed: task.retry(); break;
    case Status::Finished: return offerLinkActions(linkOf(task));
    case Status::Paused:
    case Status::Resuming: return;
    }
    postDoTask();
}

ExitButton::ExitButton() : Button({0, 0, 50, 26}) {
    setFont(ui::font(14));
    setDone(false);
}

void ExitButton::setDone(bool done) {
    done_ = done;
    setTitle(localized(done ? "Done" : "Exit"));
    setTitleColor(done ? palette::kOnAccent : palette::kText);
    setBackgroundImage(
        image::Image::named(done ? "RVKPublic_BtnStyle3.png" : "RVKPublic_BtnStyle2.png").stretchable(10, 0));
    QRectF place = frame();
    place.setLeft(place.right() - std::max(50.0, ui::textSize(title(), ui::font(14)).width() + 10));
    setFrame(place);
}

}  // namespace share
