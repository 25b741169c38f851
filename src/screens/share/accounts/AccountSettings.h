#pragma once

#include "sharekit/ShareTypes.h"

#include <QVariantMap>

#include <memory>
#include <optional>

class RVKSharer;

/// What the screens keep in an account's featureSettingsDict(). Only those functions that say so save the accounts.
namespace share {

inline const QString kIsOneTapChecked = QStringLiteral("IsOneTapChecked");
inline const QString kAlbumsArray = QStringLiteral("AlbumsArray");
inline const QString kFoldersArray = QStringLiteral("FoldersArray");
/// The name of the chosen album; its id stands under the network's AlbumForm::idKey.
inline const QString kAlbum = QStringLiteral("Album");
inline const QString kFolder = QStringLiteral("Folder");
inline const QString kPrivacy = QStringLiteral("Privacy");

/// Null when none is chosen.
std::shared_ptr<RVKSharer> oneTapAccount();
/// Makes it the only one-tap account, or leaves none if it was that already. Saves.
void toggleOneTapAccount(RVKSharer& account);

/// How a network describes its albums.
struct AlbumForm {
    QString listKey;    ///< In the reply.
    QString nameKey;    ///< In a record.
    QString idKey;      ///< In a record, and in the settings.
    QString createKey;  ///< The parameter that names a new album; empty where none can be created.
};

/// Null for a network without albums.
const AlbumForm* albumFormOf(const RVKSharer& account);
bool shareHasAlbum(const RVKSharer& account);
bool shareHasFolder(const RVKSharer& account);
/// The task that fetches its albums or its folders.
sharekit::Method listMethodOf(const RVKSharer& account);

/// One choice for a setting.
struct Option {
    QString key;    ///< What is stored: an album's id, a folder's path, or a privacy level's English text.
    QString value;  ///< What is shown.

    bool operator==(const Option&) const = default;
};
using Options = std::vector<Option>;

/// The records of an album or folder list as they are to be stored; nothing when the reply holds no list.
std::optional<QVariantList> recordsInReply(const RVKSharer& account, const QVariantMap& reply);
void storeRecords(RVKSharer& account, const QVariantList& records);

/// The stored albums, or Kanbox's folders.
Options albumOptions(const RVKSharer& account);
/// The position of the chosen one among those; kNotFound when there is none.
int chosenAlbumIndex(const RVKSharer& account);
/// The id of the album that uploads go into; empty when none is chosen.
QString chosenAlbumID(const RVKSharer& account);
/// Nothing takes the choice back.
void chooseAlbum(RVKSharer& account, const std::optional<Option>& option);
/// Chooses the first album or folder, unless one is chosen. Saves.
void updateDefaultAlbumForShare(RVKSharer& account);

}  // namespace share
