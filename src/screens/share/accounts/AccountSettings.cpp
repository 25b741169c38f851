#include "screens/share/accounts/AccountSettings.h"

#include "common/StringTools.h"
#include "sharekit/RVKShareService.h"
#include "sharekit/RVKSharer.h"
#include "sharekit/Reply.h"
#include "sharekit/networks/RVKKaiXinSharer.h"

namespace share {
namespace {

using sharekit::Record;
using sharekit::SharerType;

const QString kFullPath = QStringLiteral("fullPath");

bool isOneTapChecked(const RVKSharer& account) {
    return account.featureSettingsDict().value(kIsOneTapChecked).toBool();
}

QVariantList foldersIn(const Record& reply) {
    QVariantList folders{QVariantMap{{kFullPath, "/"}}};
    for (const QVariant& entry : reply.at("contents").toList()) {
        QVariantMap folder = entry.toMap();
        if (!folder.value("isFolder").toBool())
            continue;
        common::setDefaultObject(folder, QString(""), "creationDate");
        folders.push_back(folder);
    }
    return folders;
}

/// QQ Zone sends UTF-8 that may have been read byte by byte. A text that is sound already stays as it is.
QString repaired(const QString& text) {
    const bool bytewise = std::ranges::all_of(text, [](QChar unit) { return unit.row() == 0; });
    return bytewise ? common::UTF8Change(text).value_or(text) : text;
}

/// Where the stored part of the chosen option stands in the settings.
QString choiceKey(const RVKSharer& account) {
    const AlbumForm* form = albumFormOf(account);
    return form ? form->idKey : kFolder;
}

const QString& recordsKey(const RVKSharer& account) {
    return shareHasFolder(account) ? kFoldersArray : kAlbumsArray;
}

/// Kaixin's own albums take no uploads, so they are neither offered nor chosen, even where a list or a choice made
/// before holds one.
bool isChoosable(const RVKSharer& account, const QString& key) {
    return account.sharerType() != SharerType::Kaixin || RVKKaiXinSharer::takesUploads(key);
}

QVariantList choosable(const RVKSharer& account, QVariantList records) {
    return account.sharerType() == SharerType::Kaixin ? RVKKaiXinSharer::albumsTakingUploads(std::move(records))
                                                      : records;
}

bool holdsChoice(const RVKSharer& account) {
    const QVariant chosen = account.featureSettingsDict().value(choiceKey(account));
    return chosen.isValid() && isChoosable(account, chosen.toString());
}

}  // namespace

std::shared_ptr<RVKSharer> oneTapAccount() {
    const auto& accounts = RVKShareService::shareService().sharers();
    const auto found = std::ranges::find_if(accounts, [](const auto& account) { return isOneTapChecked(*account); });
    return found == accounts.end() ? nullptr : *found;
}

void toggleOneTapAccount(RVKSharer& account) {
    const bool checked = !isOneTapChecked(account);
    RVKShareService& service = RVKShareService::shareService();
    for (const auto& other : service.sharers()) {
        if (isOneTapChecked(*other))
            other->featureSettingsDict()[kIsOneTapChecked] = false;
    }
    account.featureSettingsDict()[kIsOneTapChecked] = checked;
    service.saveSharers();
}

const AlbumForm* albumFormOf(const RVKSharer& account) {
    static const std::map<SharerType, AlbumForm> forms{
        {SharerType::Facebook, {"data", "name", "id", "name"}},
        {SharerType::Kaixin, {"data", "title", "albumid", "title"}},
        {SharerType::QQZone, {"album", "name", "albumid", "albumname"}},
        {SharerType::RenRen, {"AlbumList", "name", "aid", {}}},
    };
    const auto found = forms.find(account.sharerType());
    return found == forms.end() ? nullptr : &found->second;
}

bool shareHasAlbum(const RVKSharer& account) {
    return albumFormOf(account) != nullptr;
}

bool shareHasFolder(const RVKSharer& account) {
    return account.sharerType() == SharerType::Kanbox;
}

sharekit::Method listMethodOf(const RVKSharer& account) {
    return shareHasFolder(account) ? sharekit::Method::Folders : sharekit::Method::Albums;
}

std::optional<QVariantList> recordsInReply(const RVKSharer& account, const QVariantMap& reply) {
    if (shareHasFolder(account))
        return foldersIn(Record(reply));
    const AlbumForm* form = albumFormOf(account);
    if (!form || !Record(reply).at(form->listKey).isList())
        return {};
    return choosable(account, reply[form->listKey].toList());
}

void storeRecords(RVKSharer& account, const QVariantList& records) {
    account.featureSettingsDict()[recordsKey(account)] = records;
}

Options albumOptions(const RVKSharer& account) {
    const AlbumForm* form = albumFormOf(account);
    Options options;
    for (const QVariant& entry :
         choosable(account, account.featureSettingsDict().value(recordsKey(account)).toList())) {
        const Record record(entry);
        Option option{record.string(form ? form->idKey : kFullPath), record.string(form ? form->nameKey : kFullPath)};
        if (account.sharerType() == SharerType::QQZone)
            option = {repaired(option.key), repaired(option.value)};
        options.push_back(std::move(option));
    }
    return options;
}

int chosenAlbumIndex(const RVKSharer& account) {
    const QVariant chosen = account.featureSettingsDict().value(choiceKey(account));
    const Options options = albumOptions(account);
    const auto found = std::ranges::find(options, chosen.toString(), &Option::key);
    return !chosen.isValid() || found == options.end() ? kNotFound : int(found - options.begin());
}

QString chosenAlbumID(const RVKSharer& account) {
    const AlbumForm* form = albumFormOf(account);
    return form && holdsChoice(account) ? account.featureSettingsDict().value(form->idKey).toString() : QString();
}

void chooseAlbum(RVKSharer& account, const std::optional<Option>& option) {
    QVariantMap& settings = account.featureSettingsDict();
    if (!option) {
        settings.remove(choiceKey(account));
        settings.remove(kAlbum);
        return;
    }
    settings[choiceKey(account)] = option->key;
    if (shareHasAlbum(account))
        settings[kAlbum] = option->value;
}

void updateDefaultAlbumForShare(RVKSharer& account) {
    const Options options = albumOptions(account);
    if (!options.empty() && !holdsChoice(account))
        chooseAlbum(account, options.front());
    RVKShareService::shareService().saveSharers();
}

}  // namespace share
