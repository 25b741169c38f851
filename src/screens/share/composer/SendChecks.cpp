#include "screens/share/composer/SendChecks.h"

#include "screens/share/Notices.h"
#include "screens/share/targets/UploadOptions.h"
#include "sharekit/RVKSharer.h"

namespace share {
namespace {

const QString kNothingTicked = QStringLiteral("Please select a social site first!");

struct MediaCheck {
    MediaKinds kind;
    bool (*isSupported)(const RVKSharer&);
    const char* message;
};

constexpr std::array kMediaChecks{MediaCheck{kHasPhotos, isPhotoSupported, "Can't upload photos to %s."},
                                  MediaCheck{kHasVideos, isVideoSupported, "Can't upload videos to %s."}};

}  // namespace

std::optional<Refusal> refusalToSend(const Accounts& ticked, const UploadItems& items) {
    for (const MediaCheck& check : kMediaChecks) {
        QStringList names;
        for (const auto& account : ticked) {
            if ((mediaTpyeSuppoted(items) & check.kind) && !check.isSupported(*account))
                names << account->sharerName();
        }
        if (!names.isEmpty())
            return Refusal{"Tip", localizedWith(check.message, names.join(',') + ' ')};
    }
    if (items.empty())
        return Refusal{"Tips", localized("Please add a photo or a video first!")};
    if (ticked.empty())
        return Refusal{"Tips", localized(kNothingTicked)};
    return std::nullopt;
}

std::optional<Refusal> refusalOfOptions(const Accounts& ticked) {
    for (const auto& account : ticked) {
        if (account->sharerType() != sharekit::SharerType::Youku)
            continue;
        const QString complaint = youkuTagComplaint(account->featureSettingsDict().value(kTags).toString());
        if (!complaint.isEmpty())
            return Refusal{"Tip", complaint};
    }
    return std::nullopt;
}

std::optional<Refusal> refusalToChoose(bool hasAccounts, const Accounts& ticked, bool (*supported)(const RVKSharer&)) {
    if (!hasAccounts)
        return Refusal{"Tip", localized("Please add a social site first!")};
    if (ticked.empty())
        return Refusal{"Tip", localized(kNothingTicked)};
    if (std::ranges::none_of(ticked, [&](const auto& account) { return supported(*account); }))
        return Refusal{"Tip", localized("The selected social site does not support this function!")};
    return std::nullopt;
}

}  // namespace share
