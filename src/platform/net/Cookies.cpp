#include "platform/net/Cookies.h"

#include "platform/net/Session.h"

#include <QNetworkCookie>

namespace net::cookies {

QByteArrayList all() {
    QByteArrayList cookies;
    for (const QNetworkCookie& cookie : cookieJar().allCookies())
        cookies.append(cookie.toRawForm());
    return cookies;
}

void insert(const QByteArray& cookie) {
    for (const QNetworkCookie& parsed : QNetworkCookie::parseCookies(cookie))
        cookieJar().insertCookie(parsed);
}

void remove(const QByteArray& cookie) {
    for (const QNetworkCookie& parsed : QNetworkCookie::parseCookies(cookie))
        cookieJar().deleteCookie(parsed);
}

void removeAll() {
    cookieJar().setAllCookies({});
}

void removeFor(const QUrl& address) {
    for (const QNetworkCookie& cookie : cookieJar().cookiesForUrl(address))
        cookieJar().deleteCookie(cookie);
}

}  // namespace net::cookies
