#include "screens/share/accounts/AlbumRequests.h"

#include "screens/share/Notices.h"
#include "screens/share/Tasks.h"
#include "screens/share/accounts/AccountSettings.h"
#include "sharekit/RVKSharer.h"

namespace share {

using sharekit::Method;

AlbumRequests::AlbumRequests(std::shared_ptr<RVKSharer> account, Hooks hooks)
    : account_(std::move(account)), hooks_(std::move(hooks)) {}

void AlbumRequests::refresh() {
    run(Goal::Refresh, listMethodOf(*account_));
}

void AlbumRequests::add(const QString& name) {
    newName_ = name;
    if (shareHasFolder(*account_))
        run(Goal::ShowAdded, Method::CreateFolder, {{"path", name}});
    else
        run(Goal::CheckBeforeAdding, Method::Albums);
}

void AlbumRequests::run(Goal goal, Method method, const QVariantMap& params) {
    goal_ = goal;
    runAlone(std::make_shared<RVKShareTask>(account_, method, params), this);
}

void AlbumRequests::shareServiceTaskDidFinish(RVKShareTask& task) {
    if (task.method() != listMethodOf(*account_))
        return run(Goal::ShowAdded, listMethodOf(*account_));

    takeList(task.responseData());
    if (goal_ == Goal::CheckBeforeAdding && std::ranges::count(albumOptions(*account_), newName_, &Option::value) == 0)
        run(Goal::ShowAdded, Method::CreateAlbum, {{albumFormOf(*account_)->createKey, newName_}});
    else
        hooks_.didEnd(goal_ == Goal::Refresh ? localized("Refresh successful") : localizedWith("%s Added", kindName()));
}

void AlbumRequests::shareServiceTaskDidFail(RVKShareTask& task) {
    if (task.errorCode() == sharekit::kLoginExpired)
        hooks_.didEnd(localized("Login expired, please log in again!"));
    else if (task.errorCode() == sharekit::kNetworkError)
        hooks_.didEnd(localized("A network error has occurred."));
    else if (goal_ == Goal::Refresh)
        hooks_.didEnd(localized("Refresh failed"));
    else
        hooks_.didEnd(localizedWith("Failed to add %s", kindName()));
}

void AlbumRequests::takeList(const QVariantMap& reply) {
    storeRecords(*account_, recordsInReply(*account_, reply).value_or(QVariantList()));
    const int chosen = chosenAlbumIndex(*account_);
    chooseAlbum(*account_, chosen == kNotFound ? std::nullopt : std::optional(albumOptions(*account_)[chosen]));
    RVKShareService::shareService().saveSharers();
    hooks_.listDidChange();
}

QString AlbumRequests::kindName() const {
    return localized(shareHasFolder(*account_) ? kFolder : kAlbum);
}

}  // namespace share
