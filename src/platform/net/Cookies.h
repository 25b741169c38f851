#pragma once

#include <QByteArrayList>
#include <QUrl>

/// The application's one cookie store, kept in memory. A cookie is written as in a "Set-Cookie" header, with its domain
/// and path. A web view starts from all() and tells the store what its pages change.
namespace net::cookies {

QByteArrayList all();
void insert(const QByteArray& cookie);
void remove(const QByteArray& cookie);

void removeAll();
/// Removes the cookies that a request for that address would carry.
void removeFor(const QUrl& address);

}  // namespace net::cookies
