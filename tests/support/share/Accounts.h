#pragma once

#include "sharekit/RVKShareTask.h"
#include "sharekit/auth/RVKAuthorize.h"

namespace test {

class StandIn;

/// Plays the login popup, and a user who allows whatever the page asks.
class ConsentingUser : public base::Object, public RVKAuthorizeDelegate {
public:
    explicit ConsentingUser(StandIn& standIn) : standIn_(standIn) {}
    void authorizationDidGetPrepared(RVKAuthorize& authorizer) override;

private:
    StandIn& standIn_;
};

bool hasEnded(const RVKShareTask& task);

/// Runs the login of an account to its end, outside the service's queue. The clock does not move.
std::shared_ptr<RVKShareTask> runLogin(StandIn& standIn, std::shared_ptr<RVKSharer> sharer);

/// A new account, logged in and listed by the share service. Throws when the login fails.
std::shared_ptr<RVKSharer> logIn(StandIn& standIn, sharekit::SharerType network);

}  // namespace test
