#include "support/share/Accounts.h"

#include "common/StringTools.h"
#include "platform/base/Dispatch.h"
#include "sharekit/RVKSharer.h"
#include "sharekit/networks/Networks.h"
#include "support/Waiting.h"
#include "support/share/StandIn.h"

namespace test {

void ConsentingUser::authorizationDidGetPrepared(RVKAuthorize& authorizer) {
    const QString redirect = standIn_.followLink(authorizer.requestURL());
    QVariantMap data;
    for (const QString name : {"code", "access_token", "expires_in", "refresh_token", "openid", "openkey", "name",
                               "nick", "oauth_token", "oauth_verifier"}) {
        if (const auto value = common::getStringFromUrl(redirect, name))
            data.insert(QString(name).remove("oauth_"), *value);
    }
    base::post(&authorizer, [&authorizer, data] { authorizer.didReceiveData(data); });
}

bool hasEnded(const RVKShareTask& task) {
    return task.status() >= RVKShareTask::Status::Cancelled;
}

std::shared_ptr<RVKShareTask> runLogin(StandIn& standIn, std::shared_ptr<RVKSharer> sharer) {
    ConsentingUser user(standIn);
    const auto task =
        std::make_shared<RVKShareTask>(std::move(sharer), sharekit::Method::Login, sharekit::loginParams(&user));
    task->start();
    if (!waitUntil([&] { return hasEnded(*task); }))
        throw std::runtime_error("The login does not end");
    return task;
}

std::shared_ptr<RVKSharer> logIn(StandIn& standIn, sharekit::SharerType network) {
    const auto sharer = sharekit::makeSharer(network);
    if (runLogin(standIn, sharer)->status() != RVKShareTask::Status::Finished)
        throw std::runtime_error("The login failed: " + standIn.rejections().join("; ").toStdString());
    return sharer;
}

}  // namespace test
