#include "screens/home/RatingPrompt.h"

#include "controls/VZAlertView.h"
#include "frame/RVConfiguration.h"
#include "frame/Store.h"
#include "platform/base/Localization.h"
#include "platform/device/Usage.h"

namespace home {
namespace {

constexpr int kActivationsBeforeAsking = 5;
enum Answer { kRate, kNever, kLater };

}  // namespace

bool isRatingDue() {
    const RVConfiguration& settings = RVConfiguration::instance();
    return settings.needAutoShowRating && settings.stepIntoCameraTimes > kActivationsBeforeAsking &&
           frame::hasStorePage();
}

void askForRating(std::function<void()> answered) {
    const auto alert = std::make_shared<VZAlertView>(
        localized("Rate Glimmora™"),
        localized("If you like Glimmora™, please give us 5-Star in App Store. Thank you ^_^"), localized("Later"),
        QStringList{localized("Rate/review"), localized("No Thanks")});
    alert->show({}, [answered = std::move(answered)](int answer) {
        RVConfiguration& settings = RVConfiguration::instance();
        settings.needAutoShowRating = answer == kLater;
        if (answer == kLater)
            settings.stepIntoCameraTimes = 0;
        settings.save();
        if (answer == kRate) {
            device::logEvent("Rate", {{"Rate", "HomeRate"}});
            frame::openStoreReviewPage();
        }
        answered();
    });
}

}  // namespace home
