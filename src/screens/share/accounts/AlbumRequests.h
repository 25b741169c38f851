#pragma once

#include "sharekit/RVKShareService.h"

namespace share {

/// Fetches an account's albums or folders anew and adds to them, keeping its settings in step with the list. It takes
/// the share service's queue and delegate for each request.
class AlbumRequests : public base::Object, public RVKShareServiceDelegate {
public:
    struct Hooks {
        /// A new list was stored. The account's choice was dropped if the list no longer holds it.
        std::function<void()> listDidChange;
        /// The request is over; the message is in the user's language.
        std::function<void(const QString& message)> didEnd;
    };

    AlbumRequests(std::shared_ptr<RVKSharer> account, Hooks hooks);

    void refresh();
    /// An album of that name that exists already is not created again.
    void add(const QString& name);

private:
    enum class Goal { Refresh, CheckBeforeAdding, ShowAdded };

    void shareServiceTaskDidFinish(RVKShareTask& task) override;
    void shareServiceTaskDidFail(RVKShareTask& task) override;

    void run(Goal goal, sharekit::Method method, const QVariantMap& params = {});
    void takeList(const QVariantMap& reply);
    QString kindName() const;

    std::shared_ptr<RVKSharer> account_;
    Hooks hooks_;
    Goal goal_ = Goal::Refresh;
    QString newName_;
};

}  // namespace share
