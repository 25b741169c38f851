#pragma once

#include <QNetworkCookieJar>
#include <QString>

class QNetworkAccessManager;

namespace net {

class CookieJar : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::allCookies;
    using QNetworkCookieJar::setAllCookies;
};

/// The connections and cookies that all requests share. Internal to this folder.
QNetworkAccessManager& session();
CookieJar& cookieJar();

/// Makes the folder for files of unfinished transfers, afresh when it is over an hour old, and answers its path.
QString prepareTemporaryFolder();

}  // namespace net
