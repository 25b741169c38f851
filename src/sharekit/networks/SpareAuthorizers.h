#pragma once

#include "sharekit/auth/RVKOAuthV2.h"

/// A login to Instagram's API. No account uses it: photos reach Instagram through a hand-off.
class RVKInstagramAuthorize : public RVKOAuthV2 {
public:
    RVKInstagramAuthorize();

private:
    qint64 lifetimeOf(const sharekit::Record&) const override;
    void getUserInfo(const sharekit::Record& grant) override;
};

/// A login to Youku with a name and a password instead of a page. Accounts use RVKYouKuAuthorize2. Once it reports
/// that it is prepared, didReceiveData() sends them.
class RVKYouKuAuthorize : public RVKOAuthV2 {
public:
    RVKYouKuAuthorize();

    /// The password is never stored.
    void setCredentials(const QString& loginName, const QString& password);

private:
    void prepareLogin() override;
    void continueLogin(const sharekit::Record&) override;
    void getUserInfo(const sharekit::Record&) override;

    QString loginName_;
    QString password_;
};
