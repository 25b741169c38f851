#pragma once

#include "screens/share/accounts/AccountSettings.h"

/// The options that each network offers for an upload. They are kept in the account's featureSettingsDict().
namespace share {

inline const QString kTitle = QStringLiteral("Title");
inline const QString kTags = QStringLiteral("Tags");
/// "1" or "0".
inline const QString kSendFeed = QStringLiteral("SendFeed");
/// Whether the account is ticked for the next share.
inline const QString kIsChecked = QStringLiteral("IsChecked");

enum class UploadOption { SendFeed, Title, Tags, Privacy, Album, Folder };

struct UploadOptionForm {
    QString settingsKey;
    QString label;  ///< A key of the string tables.
    QString iconName;
};

/// From top to bottom.
std::vector<UploadOption> uploadOptionsOf(const RVKSharer& account);
const UploadOptionForm& formOf(UploadOption option);
/// The account's settings, with its network's defaults where a key is absent.
QVariantMap featureSettingDictForSharer(const RVKSharer& account);
/// The stored value in the user's language; empty when there is none.
QString shownValue(const RVKSharer& account, UploadOption option);
Options privacyOptions(const RVKSharer& account);

/// Whether one of the tags, which blanks and commas separate, is too short for Youku.
bool hasSingleLetter(const QString& tags);
/// Why Youku would refuse the tags, in the user's words; empty when it would not.
QString youkuTagComplaint(const QString& tags);

}  // namespace share
