#pragma once

#include "sharekit/ShareTypes.h"

#include <QVariantMap>

namespace share {

/// The addresses by which a login page tells what the user has decided. One that is empty matches nothing.
struct LoginAddresses {
    sharekit::SharerType network;
    QString callback;
    QString authorizePage;
    QString productSite;
};

struct Navigation {
    enum class Outcome { Passing, Delivered, Refused };

    Outcome outcome = Outcome::Passing;
    /// What the authorizer needs, when it was delivered.
    QVariantMap data = {};
};

Navigation judgeNavigation(const LoginAddresses& addresses, const QString& url, bool linkClicked);

}  // namespace share
