#include "frame/RVVersionChecker.h"

#include "common/StringTools.h"
#include "frame/RVVersionNew.h"
#include "frame/Store.h"
#include "platform/base/Clock.h"
#include "platform/base/Localization.h"
#include "platform/base/Text.h"
#include "platform/base/UserDefaults.h"
#include "platform/net/HttpRequest.h"
#include "platform/ui/Alert.h"

namespace {

const QString kLastCheckKey = QStringLiteral("RVVersionChecker_LastCheckDate");

bool isCheckDue() {
    constexpr qint64 kSecondsInADay = 24 * 60 * 60;
    const QDateTime last = base::UserDefaults::standard().value(kLastCheckKey).toDateTime();
    // A date in the future comes from a clock that was wrong, and must not put the check off for good.
    return !last.isValid() || std::abs(last.secsTo(base::currentDate())) >= kSecondsInADay;
}

void offer(const frame::StoreRelease& release) {
    ui::showAlert(base::format(localized("Version %@ is available"), release.version), release.releaseNotes,
                  localized("Not Now"), {localized("Update")}, {}, [](int button) {
                      if (button != 0)
                          frame::openStorePage();
                  });
}

}  // namespace

void RVVersionChecker::checkVersionDaily() {
    const QString address = frame::storeLookupAddress();
    if (address.isEmpty() || !isCheckDue())
        return;
    base::UserDefaults::standard().setValue(kLastCheckKey, base::currentDate());

    static std::shared_ptr<net::HttpRequest> lookup;
    lookup = net::HttpRequest::create(net::HttpMethod::Get, address);
    lookup->onFinished([](const net::HttpResponse& response) {
        const auto release = frame::parseStoreLookup(response.body);
        if (release && common::compareVersions(release->version, RVVersionNew::installedVersion()) > 0)
            offer(*release);
    });
    lookup->start();
}
