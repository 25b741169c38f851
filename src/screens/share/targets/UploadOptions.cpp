#include "screens/share/targets/UploadOptions.h"

#include "common/StringTools.h"
#include "platform/base/Localization.h"
#include "sharekit/RVKSharer.h"

#include <QRegularExpression>

namespace share {
namespace {

using sharekit::SharerType;
using enum UploadOption;

const QString kPublic = QStringLiteral("Public");

struct NetworkOptions {
    std::vector<UploadOption> options;
    QStringList privacyLevels = {};
};

NetworkOptions networkOptions(const RVKSharer& account) {
    switch (account.sharerType()) {
    case SharerType::QQZone: return {{SendFeed, Title, Album}};
    case SharerType::Sina: return {{Privacy}, {kPublic, "Close Friends"}};
    case SharerType::Kanbox: return {{Folder}};
    case SharerType::RenRen:
    case SharerType::Facebook: return {{Album}};
    case SharerType::Kaixin: return {{SendFeed, Album}};
    case SharerType::Flickr:
        return {{Title, Tags, Privacy}, {kPublic, "Only Me", "My friends", "My family", "My friends and family"}};
    case SharerType::Tumblr: return {{Tags}};
    case SharerType::Youku: return {{Title, Tags, Privacy}, {kPublic, "Publish to the Ones that I Followed Only"}};
    case SharerType::YouTube: return {{Title, Tags}};
    default: return {};
    }
}

QVariant defaultOf(UploadOption option) {
    switch (option) {
    case SendFeed: return QStringLiteral("1");
    case Title: return localized("Glimmora");
    case Tags: return QString(localized("Glimmora") + ',');
    case Privacy: return kPublic;
    default: return {};
    }
}

/// The bytes of its UTF-16 form that are not zero: one for a Latin letter, two for most Chinese characters.
int convertToInt(const QString& text) {
    int weight = 0;
    for (const QChar unit : text)
        weight += (unit.row() != 0) + (unit.cell() != 0);
    return weight;
}

}  // namespace

std::vector<UploadOption> uploadOptionsOf(const RVKSharer& account) {
    return networkOptions(account).options;
}

const UploadOptionForm& formOf(UploadOption option) {
    static const std::map<UploadOption, UploadOptionForm> forms{
        {SendFeed, {kSendFeed, "Send Feed", "FeedsIcon.png"}},
        {Title, {kTitle, "Title", "TitleIcon.png"}},
        {Tags, {kTags, "Tags", "TagIcon.png"}},
        {Privacy, {kPrivacy, "Privacy", "PrivacyIcon.png"}},
        {Album, {kAlbum, "Album", "SetIcon.png"}},
        {Folder, {kFolder, "Folder", "SetIcon.png"}},
    };
    return forms.at(option);
}

QVariantMap featureSettingDictForSharer(const RVKSharer& account) {
    QVariantMap settings = account.featureSettingsDict();
    for (const UploadOption option : uploadOptionsOf(account))
        common::setDefaultObject(settings, defaultOf(option), formOf(option).settingsKey);
    return settings;
}

QString shownValue(const RVKSharer& account, UploadOption option) {
    if (option == Album && chosenAlbumID(account).isEmpty())
        return {};
    const QString stored = account.featureSettingsDict().value(formOf(option).settingsKey).toString();
    return option == Privacy ? localized(stored) : stored;
}

Options privacyOptions(const RVKSharer& account) {
    Options options;
    for (const QString& level : networkOptions(account).privacyLevels)
        options.push_back({level, localized(level)});
    return options;
}

bool hasSingleLetter(const QString& tags) {
    constexpr int kLeastWeight = 2;
    static const QRegularExpression separator(QStringLiteral("[ ,，]"));
    QStringList labels = tags.split(separator);
    if (labels.back().isEmpty())
        labels.pop_back();
    return std::ranges::any_of(labels, [](const QString& label) { return convertToInt(label) < kLeastWeight; });
}

QString youkuTagComplaint(const QString& tags) {
    if (tags.isEmpty())
        return localized("YouKu video must have at least one label");
    return hasSingleLetter(tags) ? localized("A YouKu video label must contain at least two characters") : QString();
}

}  // namespace share
